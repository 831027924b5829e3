#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# A new field as a maintainer adds it, following docs/DEVELOPING.md's
# "Adding a field" in a copy of the sources: one row in the core's field
# table and one in the main window's, the caption's translations, and the
# tests' own rows (the field, the places of the box and its label, the
# window's new size). Before the tests' rows, the core tests fail, the
# first of them naming the field. The copy must build without another
# change; its core tests and widget tests must pass, and its window
# (fourth_field_probe.cpp) must grow to show the four boxes and write
# exactly seven bytes. The new box lies right of and below the others, past
# both edges of the window of three fields and away from the doc's example,
# so that only a window sized from the table shows it.
#   fourth_field_test.sh SOURCE_DIR WORK_DIR
# KORVANE_JOBS limits the build's jobs.
set -euo pipefail
source_dir=$(realpath "$1")
. "$source_dir/scripts/shell_helpers.sh"
work=$(realpath -m "$2")
rm -rf "$work" && mkdir -p "$work/source"
for part in CMakeLists.txt cmake core ui packaging po resources tests scripts LICENSE; do
    cp -r "$source_dir/$part" "$work/source/"
done
copy=$work/source

# insert_after FILE TEXT LINES: LINES go in after the one line of FILE that
# holds TEXT. replace FILE OLD NEW: the one line that holds OLD has it
# replaced by NEW.
edit_line() {
    local how=$1 file=$2 text=$3 lines=$4
    [ "$(grep -cF -- "$text" "$file")" = 1 ] || fail "'$text' is not one line of $file"
    HOW=$how TEXT=$text LINES=$lines /usr/bin/python3 - "$file" <<'PY'
import os, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    lines = f.readlines()
at = next(i for i, line in enumerate(lines) if os.environ["TEXT"] in line)
if os.environ["HOW"] == "insert":
    lines.insert(at + 1, os.environ["LINES"] + "\n")
else:
    lines[at] = lines[at].replace(os.environ["TEXT"], os.environ["LINES"])
with open(path, "w", encoding="utf-8") as f:
    f.writelines(lines)
PY
}
insert_after() { edit_line insert "$@"; }
replace() { edit_line replace "$@"; }

# The code: the two rows.
insert_after "$copy/core/save_state_field.h" 'SaveStateField{"Player2HP"' \
    '    SaveStateField{"Player3HP", 268436, 2, true, kHitPointsMinimum, 32767},'
insert_after "$copy/ui/layout/field_controls.h" '"%1, the least Player 2 HP can hold"' \
    '    FieldControl{"Player3HP", "txtPlayer3HP", {3360, 1560, 975, 285}, kAnyLength,
                 "Label1", 2,     QT_TRANSLATE_NOOP("korvane::MainForm", "Player 3 HP"), {3360, 1320, 1335, 255},
                 //: Said by a screen reader when the box was held at its greatest value: %1 is
                 //: that value, a number, and the sentence names the field (Player 3 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the most Player 3 HP can hold"),
                 //: Said by a screen reader when the box was held at its least value: %1 is
                 //: that value, a number, and the sentence names the field (Player 3 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the least Player 3 HP can hold")},'
# The row's texts in every language, as lupdate and a translator would add
# them: entries after the last one of Player 2 HP.
/usr/bin/python3 - "$copy/ui/translations" <<'PY'
import sys
folder = sys.argv[1]
texts = {
    "de": ("Spieler 3 LP", "%1, der Höchstwert für Spieler 3 LP", "%1, der Mindestwert für Spieler 3 LP"),
    "es": ("PV del jugador 3", "%1, el máximo de PV del jugador 3", "%1, el mínimo de PV del jugador 3"),
    "fr": ("PV du joueur 3", "%1, le maximum de PV du joueur 3", "%1, le minimum de PV du joueur 3"),
    "ja": ("3P 体力", "%1、3P 体力の上限です", "%1、3P 体力の下限です"),
}
sources = ("Player 3 HP", "%1, the most Player 3 HP can hold", "%1, the least Player 3 HP can hold")
for language, translations in texts.items():
    path = f"{folder}/korvane-editor_{language}.ts"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    last = text.index("<source>%1, the least Player 2 HP can hold</source>")
    at = text.index("</message>", last) + len("</message>")
    entries = "".join(
        f"\n    <message>\n        <source>{source}</source>\n"
        f"        <translation>{translation}</translation>\n    </message>"
        for source, translation in zip(sources, translations))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:at] + entries + text[at:])
PY

# The probe beside the copy, with the tests' own fixtures.
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(FourthField LANGUAGES CXX)
# Found here, so that its targets reach this folder as well as the copy.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_subdirectory(source)
add_executable(fourth_field_probe "$source_dir/tests/extension/fourth_field_probe.cpp"
               "$copy/tests/support/save_state_fixture.cpp")
target_include_directories(fourth_field_probe PRIVATE "$copy/tests/support")
target_link_libraries(fourth_field_probe PRIVATE korvane_ui korvane_warnings)
target_compile_options(fourth_field_probe PRIVATE -Werror)
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_CXX_FLAGS=-Werror -DBUILD_TESTING=ON \
    -DKORVANE_SANITIZED_TESTS=OFF -DKORVANE_LEAK_TESTS=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }

# The step most easily missed: the tests' rows. The core tests fail, and
# the first to fail names the field; the others don't run.
# shellcheck disable=SC2086 # one target a word
cmake --build "$work/build" ${KORVANE_JOBS:+--parallel "$KORVANE_JOBS"} --target core_tests \
    >"$work/build.log" 2>&1 || { grep -B 2 -A 8 -m 10 -E 'error|FAILED' "$work/build.log"; exit 1; }
! ctest --test-dir "$work/build/source" -L core --output-on-failure >"$work/tests.log" 2>&1 ||
    fail "the core tests passed without the tests' row of the field"
failed=$(sed -n '/The following tests FAILED/,$p' "$work/tests.log" | grep -E '^\s+[0-9]+ - ' |
    grep -v '(Not Run)' || true)
if [ "$(echo "$failed" | wc -l)" != 1 ] || [[ "$failed" != *core.test_fields* ]]; then
    fail "not core.test_fields alone failed without the tests' row: $failed"
fi
grep -qF "The field Player3HP has no row in the tests' table" "$work/tests.log" ||
    fail "the failure does not name the field: $(grep -A 20 core.test_fields "$work/tests.log")"

# The tests' own rows, written apart from the code's.
insert_after "$copy/tests/support/save_state_fixture.h" '{"Player2HP", 268179, 2, true, 1, 32767},' \
    '    {"Player3HP", 268435, 2, true, 1, 32767},'
insert_after "$copy/tests/ui/windows/main_form_test.cpp" '{"txtBeans", -1, "Picture1",' \
    '    {"Label1", 2, "Picture1", QRect(224, 88, 89, 17)},
    {"txtPlayer3HP", -1, "Picture1", QRect(224, 104, 65, 19)},'
replace "$copy/tests/ui/windows/main_form_test.cpp" 'QRect(8, 0, 209, 89)' 'QRect(8, 0, 313, 129)'
replace "$copy/tests/ui/windows/main_form_test.cpp" 'QSize(202, 91)' 'QSize(306, 131)'

# The probe, the core tests and the widget tests: nothing else of the copy.
widget_tests=$(sed -n '/set(widget_tests/,/)/p' "$copy/tests/CMakeLists.txt" | tr -d '()' |
    tr ' ' '\n' | grep '_test$' | sed 's|.*/||' || true)
[ -n "$widget_tests" ] || fail "no widget tests found in tests/CMakeLists.txt"
# shellcheck disable=SC2086 # one target a word
cmake --build "$work/build" ${KORVANE_JOBS:+--parallel "$KORVANE_JOBS"} \
    --target fourth_field_probe core_tests $widget_tests >"$work/build.log" 2>&1 ||
    { grep -B 2 -A 8 -m 10 -E 'error|FAILED' "$work/build.log"; exit 1; }
bash "$copy/tests/support/run_pinned.sh" "$work/build/fourth_field_probe"
ctest --test-dir "$work/build/source" -L 'core|ui' --output-on-failure \
    ${KORVANE_JOBS:+--parallel "$KORVANE_JOBS"} >"$work/tests.log" 2>&1 ||
    { grep -E -B 5 -A 20 'FAIL|Failure|\*\*\*' "$work/tests.log" | head -200
      fail "the copy's core or widget tests failed (all of it in $work/tests.log)"; }
grep -E 'tests passed' "$work/tests.log"
