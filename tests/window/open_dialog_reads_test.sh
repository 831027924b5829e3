#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The Open dialog lists a folder of save states by their names and
# metadata alone: under strace, it opens none of the states that it lists,
# neither in the folder it opens in nor in one whose path is typed into its
# name box (where the completion lists it). Only the Load opens the state
# it loads, once. It lists no folder but those: not the working folder,
# before it moves to the folder of the state loaded. Nothing here is timed.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-dialog-reads-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

saves="$work/saves"
more="$work/more"
mkdir -p "$saves" "$more" "$work/elsewhere"
for name in one two three; do
    make_save_state "$saves/$name.zs1"
    make_save_state "$more/$name.zs2"
done
printf 'Beans before the boss\n' >"$saves/notes.txt"
# The working folder, full of what the dialog never shows.
for i in $(seq 1 50); do : >"$work/elsewhere/entry$i.txt"; done
listed=("$saves"/*.zs1 "$saves/notes.txt" "$more"/*.zs2)

dialog_title="Open a Korvane - Quellmark .zs\\* file"
log="$work/strace.log"
# The calls on FILE, its name as written or with the slashes doubled
# (Qt's listing of the root folder writes "//tmp/...").
calls_on() { sed 's|"//*|"/|g' "$log" | grep -F "\"$2\"" | grep -E "^[0-9]+ +$1\(" || true; }
opens() { calls_on openat "$1" | wc -l; }
# The dialog has looked at the file's metadata: its folder is listed.
looked_at() { [ -n "$(calls_on '(statx|newfstatat)' "$1")" ]; }
all_looked_at() {
    local file
    for file in "$@"; do looked_at "$file" || return 1; done
}

cd "$work/elsewhere"
start_editor strace -f -qq -e trace=openat,statx,newfstatat -o "$log" "$editor" "$saves/one.zs1"
wait_for test "$(opens "$saves/one.zs1")" = 1 || fail "the state on the command line was not loaded"

step "the dialog lists the folder of the state loaded"
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
wait_for all_looked_at "$saves"/*.zs1 || fail "the dialog did not list $saves"
# The working folder was neither opened nor its entries looked at.
[ -z "$(calls_on openat "$work/elsewhere")" ] ||
    fail "the dialog listed the working folder: $(calls_on openat "$work/elsewhere")"
! looked_at "$work/elsewhere/entry1.txt" || fail "the dialog looked at the working folder's entries"
step "the name box completes a typed path in another folder"
type_text "$more/t"
wait_for all_looked_at "$more"/*.zs2 || fail "the name box did not list $more"
# Time for the window to take in what the listing found (nothing is timed).
sleep 1
keys Escape
if has_window "$dialog_title"; then keys Escape; fi
wait_for no_window "$dialog_title" || fail "Escape left the Open dialog open"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end"

for file in "${listed[@]}"; do
    expected=0
    [ "$file" != "$saves/one.zs1" ] || expected=1
    count=$(opens "$file")
    [ "$count" = "$expected" ] ||
        fail "$file was opened $count times, by the Load $expected: $(calls_on openat "$file")"
done
echo "PASS"
