#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# A new field as a maintainer adds it: one row in the core's field table and
# one in the main window's, in a copy of the sources. The copy must build
# without another change, and its window (fourth_field_probe.cpp) must grow
# to show the four boxes and write exactly seven bytes. The new box lies
# right of and below the others, past both edges of the window of three
# fields and away from docs/DEVELOPING.md's example, so that only a window
# sized from the table shows it.
#   fourth_field_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$(realpath "$1")
. "$source_dir/scripts/shell_helpers.sh"
work=$(realpath -m "$2")
rm -rf "$work" && mkdir -p "$work/source"
for part in CMakeLists.txt core ui packaging po resources LICENSE; do
    cp -r "$source_dir/$part" "$work/source/"
done

# insert_after FILE TEXT LINES: LINES go in after the one line of FILE that
# holds TEXT.
insert_after() {
    local file=$1 text=$2 lines=$3
    [ "$(grep -cF -- "$text" "$file")" = 1 ] || fail "'$text' is not one line of $file"
    TEXT=$text LINES=$lines /usr/bin/python3 - "$file" <<'PY'
import os, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    lines = f.readlines()
at = next(i for i, line in enumerate(lines) if os.environ["TEXT"] in line)
lines.insert(at + 1, os.environ["LINES"] + "\n")
with open(path, "w", encoding="utf-8") as f:
    f.writelines(lines)
PY
}
insert_after "$work/source/core/save_state_field.h" 'SaveStateField{"Player2HP"' \
    '    SaveStateField{"Player3HP", 268436, 2, true, kHitPointsMinimum, 32767},'
insert_after "$work/source/ui/field_controls.h" '"%1, the least Player 2 HP can hold"' \
    '    FieldControl{"Player3HP", "txtPlayer3HP", {3360, 1560, 975, 285}, kAnyLength,
                 "Label1", 2,     "Player 3 HP", {3360, 1320, 1335, 255},
                 "%1, the most Player 3 HP can hold", "%1, the least Player 3 HP can hold"},'

# The probe beside the copy, with the tests' own fixtures.
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(FourthField LANGUAGES CXX)
# Found here, so that its targets reach this folder as well as the copy.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_subdirectory(source)
add_executable(fourth_field_probe "$source_dir/tests/extension/fourth_field_probe.cpp"
               "$source_dir/tests/support/save_state_fixture.cpp")
target_include_directories(fourth_field_probe PRIVATE "$source_dir/tests/support")
target_link_libraries(fourth_field_probe PRIVATE korvane_ui korvane_warnings)
target_compile_options(fourth_field_probe PRIVATE -Werror)
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_CXX_FLAGS=-Werror >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target fourth_field_probe >"$work/build.log" 2>&1 ||
    { grep -B 2 -A 8 -m 10 -E 'error|FAILED' "$work/build.log"; exit 1; }
bash "$source_dir/tests/support/run_pinned.sh" "$work/build/fourth_field_probe"
