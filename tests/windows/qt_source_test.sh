#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The source of the Windows program's Qt, published beside the zip as its
# licence asks: the archive holds Debian's source package, complete and
# as Debian signed its checksums, which unpacks to Qt's source; the
# toolchain file of this build; and the configure command that built it.
# The zip's Qt note names the archive.
#   qt_source_test.sh ARCHIVE ZIP SOURCE_DIR
set -euo pipefail
archive=$(realpath "$1")
zip=$(realpath "$2")
source_dir=$(realpath "$3")
work=$(mktemp -d /tmp/korvane-qt-source.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$source_dir/scripts/shell_helpers.sh"

echo "-- the zip's Qt note names the archive"
unzip -p "$zip" '*/licenses/Qt/README.txt' | tr '\n' ' ' | grep -qF " $(basename "$archive"):" ||
    fail "the Qt note does not name $(basename "$archive")"

echo "-- the zip's Qt note says where the source of Qt's translations is kept"
translations=$(dpkg-query -W -f='${source:Package}/${source:Version}' qt6-translations-l10n)
unzip -p "$zip" '*/licenses/Qt/README.txt' | grep -qxF "https://snapshot.debian.org/package/$translations/" ||
    fail "the Qt note does not say where the source of $translations is"

echo "-- Debian's source package, every file of it with the checksum of its .dsc"
tar -C "$work" -xf "$archive"
folder="$work/$(basename "$archive" .tar)"
[ -d "$folder" ] || fail "the archive holds no folder $(basename "$folder")"
dsc=$(find "$folder" -name '*.dsc')
{ [ -n "$dsc" ] && [ "$(wc -l <<<"$dsc")" = 1 ]; } || fail "not one .dsc in the archive: $dsc"
listed=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' "$dsc")
[ -n "$listed" ] || fail "the .dsc lists no files"
(cd "$folder" && sha256sum --quiet -c <<<"$listed") || fail "a file differs from its .dsc"
expected=$( (basename "$dsc"; cut -d' ' -f3 <<<"$listed"; echo BUILD.txt; echo mingw-w64-x86_64.cmake) |
    sort)
held=$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | sort)
[ "$held" = "$expected" ] || fail "the archive holds $held"
dpkg-source -x "$dsc" "$work/qt" >"$work/dpkg-source.log" 2>&1 ||
    fail "the source package does not unpack: $(cat "$work/dpkg-source.log")"
{ [ -x "$work/qt/configure" ] && [ -f "$work/qt/LICENSES/LGPL-3.0-only.txt" ]; } ||
    fail "the unpacked source is not Qt's"

echo "-- the toolchain file and the configure command of this build"
cmp "$folder/mingw-w64-x86_64.cmake" "$source_dir/cmake/mingw-w64-x86_64.cmake" ||
    fail "the toolchain file is not the build's"
for wanted in "dpkg-source -x $(basename "$dsc") WORK/source" \
    "../source/configure -prefix PREFIX -xplatform win32-g++ -qt-host-path /usr" \
    "-DCMAKE_TOOLCHAIN_FILE=WORK/mingw-w64-x86_64.cmake" "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=WORK/="; do
    grep -qF -- "$wanted" "$folder/BUILD.txt" || fail "BUILD.txt lacks $wanted"
done
echo PASS
