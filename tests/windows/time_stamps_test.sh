#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The time stamps in the Windows program's files are fixed ones, not the
# time of a build, so that every build of the same sources gives the same
# files, also from another build of Qt:
# - Qt's DLLs as its build left them (in QT_DIR): the header's and the
#   export table's time stamps are the time of the latest entry of the
#   debian/changelog in the Qt source archive;
# - every exe and DLL in the zip: the header's time stamp is the program's
#   (SOURCE_DATE_EPOCH, else the last commit's), which strip writes; the
#   export table's is Qt's time for Qt's DLLs and plugins, and the one of
#   Debian's own file for the MinGW runtime's, which only strip touches.
# A reader of its own, not binutils', which wrote them.
#   time_stamps_test.sh ZIP ARCHIVE QT_DIR SOURCE_DIR
set -euo pipefail
zip=$(realpath "$1")
archive=$(realpath "$2")
qt=$(realpath "$3")
source_dir=$(realpath "$4")
work=$(mktemp -d /tmp/korvane-time-stamps.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$source_dir/scripts/shell_helpers.sh"

debian=$(tar -tf "$archive" | grep -E '/[^/]+\.debian\.tar\.[a-z0-9]+$') ||
    fail "the Qt source archive holds no Debian tarball"
tar -xOf "$archive" "$debian" >"$work/debian.tar"
tar -C "$work" -xf "$work/debian.tar" debian/changelog
qt_time=$(dpkg-parsechangelog -l "$work/debian/changelog" -S Timestamp)
program_time=$(cd "$source_dir" && source_date_epoch)
compiler=$(toolchain_setting "$source_dir/cmake/mingw-w64-x86_64.cmake" CMAKE_CXX_COMPILER)
echo "Qt's time $qt_time, the program's $program_time"

unzip -q -d "$work/zip" "$zip"
stage=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
runtime=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime+=("$dll=$("$compiler" -print-file-name="$dll")")
done

/usr/bin/python3 - "$qt" "$stage" "$qt_time" "$program_time" "${runtime[@]}" <<'EOF'
import os, struct, sys

qt, stage, qt_time, program_time = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
runtime = dict(argument.split("=", 1) for argument in sys.argv[5:])


def time_stamps(path):
    """The COFF header's time stamp and the export table's (None without one)."""
    with open(path, "rb") as file:
        data = file.read()
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        sys.exit("%s is no PE file" % path)
    sections, coff_time = struct.unpack_from("<HI", data, pe + 6)
    (optional_size,) = struct.unpack_from("<H", data, pe + 20)
    optional = pe + 24
    (magic,) = struct.unpack_from("<H", data, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    export_rva, export_size = struct.unpack_from("<II", data, directories)
    if export_size == 0:
        return coff_time, None
    for index in range(sections):
        size, address, raw_size, raw = struct.unpack_from(
            "<IIII", data, optional + optional_size + 40 * index + 8)
        if address <= export_rva < address + max(size, raw_size):
            (export_time,) = struct.unpack_from("<I", data, raw + export_rva - address + 4)
            return coff_time, export_time
    sys.exit("%s: the export table lies in no section" % path)


def dlls(top):
    for root, _, names in os.walk(top):
        for name in sorted(names):
            if name.lower().endswith((".dll", ".exe")):
                yield os.path.join(root, name)


faults, count = [], 0


def expect(path, what, found, wanted):
    if found != wanted:
        faults.append("%s: the %s time stamp is %s, not %s" % (path, what, found, wanted))


built = [path for folder in ("bin", "plugins") for path in dlls(os.path.join(qt, folder))
         if path.lower().endswith(".dll")]
if not any(os.path.basename(path) == "Qt6Core.dll" for path in built):
    sys.exit("%s holds no Qt6Core.dll" % qt)
for path in built:
    coff_time, export_time = time_stamps(path)
    expect(os.path.relpath(path, qt), "header's", coff_time, qt_time)
    expect(os.path.relpath(path, qt), "export table's", export_time, qt_time)
    count += 1

qt_names = {os.path.basename(path).lower() for path in built}
for path in dlls(stage):
    name = os.path.relpath(path, stage)
    coff_time, export_time = time_stamps(path)
    expect(name, "header's", coff_time, program_time)
    base = os.path.basename(path)
    if base.lower() in qt_names:
        expect(name, "export table's", export_time, qt_time)
    elif base in runtime:
        expect(name, "export table's", export_time, time_stamps(runtime[base])[1])
    elif base.lower().endswith(".exe"):
        if export_time is not None:
            expect(name, "export table's", export_time, program_time)
    else:
        faults.append("%s comes from neither Qt nor the MinGW runtime" % name)
    count += 1

print("%d files read" % count)
sys.exit("\n".join(faults) if faults else 0)
EOF
echo PASS
