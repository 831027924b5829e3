#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Two builds of one commit give the same files: the sources copied to
# another folder and built again there by scripts/windows.sh, on the same
# cached Qt, give a zip and a Qt source archive byte for byte like the ones
# under test, and so the same exe and DLLs. Since one cached Qt would hide
# a path inside its DLLs, no file of either build (the zip's, the source
# archive's, the installer) holds the path of a source or build folder or
# of the cache, in UTF-8 or UTF-16. The installer itself differs (its
# product and package codes are new in every build).
#   reproducible_test.sh SOURCE_DIR ZIP ARCHIVE MSI QT_DIR
set -euo pipefail
source_dir=$(realpath "$1")
zip=$(realpath "$2")
archive=$(realpath "$3")
msi=$(realpath "$4")
qt=$(realpath "$5")
. "$source_dir/scripts/shell_helpers.sh"
work=$(mktemp -d /tmp/korvane-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The same commit's time as the build under test, which scripts/windows.sh
# passes on.
: "${SOURCE_DATE_EPOCH:=$(git -C "$source_dir" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
copy="$work/elsewhere"
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -cf - --no-recursion --ignore-failed-read) | tar -C "$copy" -xf -
echo "-- the same sources built again in $copy"
bash "$copy/scripts/windows.sh" --no-tests >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; fail "the second build failed"; }
again="$copy/build-windows"

echo "-- the same zip and source archive, byte for byte"
for file in "$zip" "$archive"; do
    if ! cmp "$file" "$again/$(basename "$file")"; then
        mkdir -p "$work/first" "$work/second"
        unzip -q -d "$work/first" "$zip" && unzip -q -d "$work/second" "$again/$(basename "$zip")"
        diff -r "$work/first" "$work/second" || true
        (zipinfo -v "$zip" >"$work/first.info"; zipinfo -v "$again/$(basename "$zip")" >"$work/second.info"
            diff "$work/first.info" "$work/second.info" | head -n 20) || true
        fail "$(basename "$file") differs between two builds"
    fi
done

echo "-- no file holds a folder of either build or the cache"
mkdir -p "$work/files/zip" "$work/files/archive"
unzip -q -d "$work/files/zip" "$zip"
tar -C "$work/files/archive" -xf "$archive"
mkdir -p "$work/files/msi" "$work/files/msi-again"
cp "$msi" "$work/files/msi/" && cp "$again"/*.msi "$work/files/msi-again/"
/usr/bin/python3 - "$work/files" "$source_dir" "$copy" "$(dirname "$qt")" "$qt" <<'EOF' ||
import os, sys
top, paths = sys.argv[1], sys.argv[2:]
needles = [(path, path.encode(code)) for path in paths for code in ("utf-8", "utf-16-le")]
found, count = [], 0
for root, _, files in os.walk(top):
    for name in files:
        count += 1
        with open(os.path.join(root, name), "rb") as data:
            content = data.read()
        found += ["%s holds %s" % (os.path.relpath(os.path.join(root, name), top), path)
                  for path, needle in needles if needle in content]
print("%d files read" % count)
sys.exit("\n".join(found) if found else 0)
EOF
    fail "a build path is inside the files"
echo PASS
