#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Drives the built editor in a real X server where what the user sees,
# means or cancels must be what the file gets: a file that does not begin
# with the emulator's header is loaded only after a Yes, and its question,
# like the About window, comes up once the key that opened it is up; Cancel
# in the Open dialog keeps the edits and reads nothing; a box shows the
# value that Save writes once the focus leaves it, full-width digits
# included; the title marks unsaved edits. The editor runs under strace,
# which shows every file it opens.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-intent-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

saves="$work/saves"
mkdir -p "$saves"
make_save_state "$saves/state.zs1"
make_save_state "$saves/plain.zs1" 'NO HEADER HERE'
cp "$saves/state.zs1" "$work/state.original"
cp "$saves/plain.zs1" "$work/plain.original"

dialog_title="Open a Korvane - Quellmark .zs\\* file"
load_through_dialog() {  # FILE
    menu l
    wait_for has_window "$dialog_title" || fail "no Open dialog"
    sleep 0.5
    open_in_dialog "$dialog_title" "$1"
}
# A question or a message: a second window of the editor's title.
two_windows() { [ "$(windows_named "$main_title")" -ge 2 ]; }
one_window() { [ "$(windows_named "$main_title")" = 1 ]; }
title() { xdotool getwindowname "$main_window"; }
# The title follows an edit once the window system has it.
title_is() { [ "$(title)" = "$1" ]; }
# The opens of FILE by the editor's own file access, which alone opens
# without blocking (Qt's dialog also looks into the files it lists).
editor_opens() { grep -c "\"$1\", O_[A-Z]*|O_NOCTTY|O_NONBLOCK" "$work/strace.log" || true; }

# Each journey starts afresh, with the focus on the picture.
start() { start_editor strace -f -qq -e trace=openat -o "$work/strace.log" "$editor"; }
quit() {
    keys alt+F4
    wait_for no_window "$main_title" || fail "the main window did not close"
    wait_for process_ended "$editor_pid" || fail "the editor did not end"
}

step "a file without the header: Escape and Enter (No) load nothing"
start
for key in Escape Return; do
    load_through_dialog "$saves/plain.zs1"
    wait_for two_windows || fail "no question for a file without the header ($key)"
    keys "$key"
    wait_for one_window || fail "the question stayed open ($key)"
    # Save is still disabled: nothing was loaded.
    menu s
    keys Escape
    sleep 0.5
    cmp -s "$saves/plain.zs1" "$work/plain.original" || fail "No wrote into the file ($key)"
    title_is "$title_only" || fail "the title is '$(title)' after No"
done
quit

step "a window that a key opens comes up once the key is up: the question, About"
# A screen reader takes the key after the program, and would cut off the
# window's text to echo the key that opened it.
start
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
sleep 0.5
type_text "$saves/plain.zs1"
# Looked at well within the second that the editor waits for a key at
# most (a key held longer counts as stuck).
xdotool keydown Return
wait_for no_window "$dialog_title" || fail "the Open dialog stayed open"
sleep 0.3
one_window || { xdotool keyup Return; fail "the question came up while Return was down"; }
xdotool keyup Return
wait_for two_windows || fail "no question once Return was up"
keys Escape
wait_for one_window || fail "the question stayed open"
keys F10
sleep 0.5
keys Right
sleep 0.5
xdotool keydown Return
sleep 0.3
no_window "Form1" || { xdotool keyup Return; fail "About came up while Return was down"; }
xdotool keyup Return
wait_for has_window "Form1" || fail "no About window once Return was up"
about=$(window_named "Form1")
wait_for is_active "$about" || fail "the About window is not the active window"
keys Return
wait_for no_window "Form1" || fail "Enter did not close the About window"
xdotool windowactivate --sync "$main_window"
quit

step "a file without the header: Yes loads it, and Save writes its five bytes"
start
load_through_dialog "$saves/plain.zs1"
wait_for two_windows || fail "no question for a file without the header"
keys alt+y
wait_for one_window || fail "the question stayed open after Yes"
type_the_fields
menu s
check_the_saved_fields "$saves/plain.zs1" "$work/plain.original"

quit

step "a state with the header loads without a question"
start
load_through_dialog "$saves/state.zs1"
sleep 1
one_window || fail "a state with the header was asked about"

step "Cancel after edits keeps them, reads nothing, and Save writes them"
type_the_fields
wait_for title_is "Korvane - Quellmark*" || fail "the title shows no unsaved edits: '$(title)'"
opens=$(editor_opens "$saves/state.zs1")
[ "$opens" = 1 ] || fail "the state was opened $opens times by the Load"
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
sleep 0.5
keys Escape
wait_for no_window "$dialog_title" || fail "Escape left the Open dialog open"
sleep 0.5
one_window || fail "Cancel after a Load showed a message"
[ "$(editor_opens "$saves/state.zs1")" = 1 ] || fail "Cancel read the file again"
title_is "Korvane - Quellmark*" || fail "Cancel dropped the unsaved edits: '$(title)'"
menu s
check_the_saved_fields "$saves/state.zs1" "$work/state.original"
wait_for title_is "$title_only" || fail "the title still shows unsaved edits after Save: '$(title)'"

step "what the boxes show on leaving them is what Save writes"
# "1.000" is one thousand under a German keyboard, and reads 1; full-width
# digits, as a Japanese input method types them, read as the digits.
# From Beans, where the edits left the focus, by the picture to Player 1 HP.
keys Tab Tab ctrl+a
type_text "1.000"
keys Tab ctrl+a
# Full-width digits on keys of their own, as a Japanese keyboard layout has
# them. (xdotool would map each onto a spare key for the moment it types
# it, and the program may read the key after the mapping is gone.)
xmodmap -e "keycode 191 = UFF11" -e "keycode 192 = UFF12" -e "keycode 193 = UFF13"
sleep 1
keys UFF11 UFF12 UFF13
keys Tab
menu s
saved() { [ "$(bytes_at "$saves/state.zs1" 268179 2)" = 7b00 ]; }
wait_for saved || fail "Player 2 HP is $(bytes_at "$saves/state.zs1" 268179 2), not 123"
[ "$(bytes_at "$saves/state.zs1" 267923 2)" = 0100 ] ||
    fail "Player 1 HP is $(bytes_at "$saves/state.zs1" 267923 2), not 1"
[ "$(stat -c %s "$saves/state.zs1")" = "$shortest_state_size" ] || fail "the file's length changed"
quit
echo "PASS"
