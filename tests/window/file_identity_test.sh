#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Drives the built editor in a real X server where a Save could reach
# another file than the one loaded: the name changed to lead elsewhere (a
# link, a new copy renamed over it), a second editor on the same file, a
# name that isn't UTF-8 beside its look-alike, and a name after "--" that
# looks like one of Qt's options. Every file is compared byte for byte.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-identity-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

saves="$work/saves"
mkdir -p "$saves"
count_windows() { windows_named "$main_title"; }
# The question of a Save: one window more than the editors' own.
asked() { [ "$(count_windows)" -gt "$1" ]; }
not_asked() { [ "$(count_windows)" = "$1" ]; }
quit() {
    xdotool windowactivate --sync "$1"
    keys alt+F4
}

step "a link changed to lead elsewhere: Save asks, No writes nothing, Yes writes there"
make_save_state "$saves/s.zst"
make_save_state "$saves/other.zst"
cp "$saves/other.zst" "$work/other.original"
start_editor "$editor" "$saves/s.zst"
type_the_fields
ln -sf other.zst "$saves/s.zst"
menu s
wait_for asked 1 || fail "no question before saving into the file the link leads to"
keys Escape
wait_for not_asked 1 || fail "the question stayed open"
cmp -s "$saves/other.zst" "$work/other.original" || fail "No wrote into the other file"
menu s
wait_for asked 1 || fail "no question the second time"
keys alt+y
check_the_saved_fields "$saves/other.zst" "$work/other.original"
# The file written is the loaded one now: no question for the next Save.
cp "$saves/other.zst" "$work/other.saved"
menu s
sleep 1
not_asked 1 || fail "a Save into the file just written asked"
cmp -s "$saves/other.zst" "$work/other.saved" || fail "the same values changed the file"
quit "$main_window"
wait_for process_ended "$editor_pid" || fail "the editor did not end"

step "a new copy renamed over the name: Save asks, and Enter (No) writes nothing"
make_save_state "$saves/n.zs1"
start_editor "$editor" "$saves/n.zs1"
type_the_fields
make_save_state "$saves/n.new"
mv "$saves/n.new" "$saves/n.zs1"
cp "$saves/n.zs1" "$work/n.renamed"
menu s
wait_for asked 1 || fail "no question before saving into the renamed copy"
keys Return
wait_for not_asked 1 || fail "the question stayed open"
cmp -s "$saves/n.zs1" "$work/n.renamed" || fail "No wrote into the renamed copy"
quit "$main_window"
wait_for process_ended "$editor_pid" || fail "the editor did not end"

step "another file renamed over the name while the question is open: Yes asks again"
make_save_state "$saves/q.zs1"
start_editor "$editor" "$saves/q.zs1"
type_the_fields
put_bytes "$saves/q.zs1" 10000 07  # another program's Beans
menu s
wait_for asked 1 || fail "no question before saving over another program's Beans"
make_save_state "$saves/q.new" 'NO HEADER HERE'
mv "$saves/q.new" "$saves/q.zs1"
cp "$saves/q.zs1" "$work/q.renamed"
keys alt+y
sleep 1
wait_for asked 1 || fail "Yes wrote into the file renamed over the name without asking"
keys Escape
wait_for not_asked 1 || fail "the question stayed open"
cmp -s "$saves/q.zs1" "$work/q.renamed" || fail "Yes and then No wrote into the renamed file"
quit "$main_window"
wait_for process_ended "$editor_pid" || fail "the editor did not end"

step "two editors on one file: the second's Save asks, and the first's values stay"
make_save_state "$saves/t.zs1"
cp "$saves/t.zs1" "$work/t.original"
start_editor "$editor" "$saves/t.zs1"
first_window=$main_window
first_pid=$editor_pid
"$editor" "$saves/t.zs1" >"$work/second.log" 2>&1 &
second_pid=$!
korvane_pids+=("$second_pid")
second_up() { [ "$(count_windows)" = 2 ]; }
wait_for second_up || fail "the second editor showed no window"
second_window=$(xdotool search --all --onlyvisible --pid "$second_pid" --name "^$main_title\$" | head -n 1)
[ -n "$second_window" ] || fail "the second editor's window was not found"
xdotool windowactivate --sync "$first_window"
sleep 0.5
type_the_fields
menu s
check_the_saved_fields "$saves/t.zs1" "$work/t.original"
cp "$saves/t.zs1" "$work/t.first"
xdotool windowactivate --sync "$second_window"
sleep 0.5
keys Tab ctrl+a
type_text "777"
menu s
wait_for asked 2 || fail "the second editor saved over the first's values without asking"
keys Escape
wait_for not_asked 2 || fail "the question stayed open"
cmp -s "$saves/t.zs1" "$work/t.first" || fail "the second editor undid the first's Save"
quit "$second_window"
wait_for process_ended "$second_pid" || fail "the second editor did not end"
quit "$first_window"
wait_for process_ended "$first_pid" || fail "the first editor did not end"

step "a name that isn't UTF-8 is the file opened, not its look-alike"
bad="$saves/bad"$'\xff'".zs1"
twin="$saves/bad"$'\xef\xbf\xbd'".zs1"
make_save_state "$bad"
make_save_state "$twin"
cp "$bad" "$work/bad.original"
cp "$twin" "$work/twin.original"
start_editor "$editor" "$bad"
type_the_fields
menu s
check_the_saved_fields "$bad" "$work/bad.original"
cmp -s "$twin" "$work/twin.original" || fail "the look-alike name was written"
# Qt's dialog can't hold the name: it opens in the folder with no name
# selected, and Enter loads nothing, least of all the look-alike.
dialog_title="Open a Korvane - Quellmark .zs\\* file"
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
sleep 0.5
keys Return
sleep 1
has_window "$dialog_title" || fail "Enter in the Open dialog loaded a file"
keys Escape
wait_for no_window "$dialog_title" || fail "the Open dialog stayed open"
quit "$main_window"
wait_for process_ended "$editor_pid" || fail "the editor did not end"

step "after --, a name like one of Qt's options is a file's name"
make_save_state "$saves/-reverse"
cp "$saves/-reverse" "$work/reverse.original"
cd "$saves"
start_editor "$editor" -- -reverse
cd - >/dev/null
type_the_fields
menu s
check_the_saved_fields "$saves/-reverse" "$work/reverse.original"
quit "$main_window"
wait_for process_ended "$editor_pid" || fail "the editor did not end"

step "the journeys wrote no other file"
written=$(cd "$saves" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s ' ./-reverse "./bad"$'\xef\xbf\xbd'".zs1" "./bad"$'\xff'".zs1" ./n.zs1 \
    ./other.zst ./q.zs1 ./t.zs1 | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ')
[ "$written" = "$expected" ] || fail "files under the saves folder: $written"
echo "PASS"
