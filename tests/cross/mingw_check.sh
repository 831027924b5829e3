#!/usr/bin/env bash
# Builds the core and the executable's version resource for Windows with the
# MinGW cross tools: the core stays portable, and the resource script, made
# from the project's version, compiles.
#   mingw_check.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$(realpath "$1")
work=$2
IFS=. read -r major minor patch revision <<<"$3"
rm -rf "$work"
cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++ -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
    -DCMAKE_CXX_FLAGS=-Werror -DKORVANE_BUILD_UI=OFF -DKORVANE_BUILD_BENCH=OFF \
    -DBUILD_TESTING=OFF >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
cmake --build "$work" --target korvane_core korvane_windows_resources
resource=$(find "$work" -name 'korvane-editor.rc.*' \( -name '*.res' -o -name '*.obj' -o -name '*.o' \) | head -n 1)
[ -n "$resource" ] || { echo "FAIL: no compiled resource"; exit 1; }
# Read the compiled resource back: the project's version reaches it.
decompiled=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$resource")
numbers="$major, $minor, $patch, $revision"
text="$major.$minor$revision"
for expected in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" "VALUE \"FileVersion\", \"$text\"" \
    "VALUE \"ProductVersion\", \"$text\"" 'RT_GROUP_ICON'; do
    grep -qF "$expected" <<<"$decompiled" || {
        echo "FAIL: '$expected' is not in the resource:"
        echo "$decompiled"
        exit 1
    }
done
echo PASS
