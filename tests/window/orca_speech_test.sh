#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What Orca speaks of the editor on X11, read from Orca's debug log
# (orca_driving.sh): a box's whole value as Tab reaches it, a held value
# said as such, the menu reached with F10 and Right, and the question
# before a file without the emulator's header, whole and not cut off by the
# echo of the key that opened it. Orca runs on the test's own X server and
# accessibility bus. orca_wayland_test.sh is the same on GNOME's Wayland
# compositor; accessibility_test.sh checks what the editor tells any screen
# reader.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/orca_driving.sh"
orca_skip_unless_free

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-orca-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

step "Orca on the test's own accessibility bus"
korvane_start_accessibility_bus
start_orca GDK_BACKEND=x11

start_editor "$editor"
expect_said 0 "the window" "Korvane - Quellmark"

menus_and_boxes

step "a file without the emulator's header: the question whole, then No"
plain="$work/plain.zs1"
make_save_state "$plain" 'NO HEADER HERE'
dialog_title="Open a Korvane - Quellmark .zs\\* file"
# The question: a second window of the editor's title.
two_windows() { [ "$(windows_named "$main_title")" -ge 2 ]; }
one_window() { [ "$(windows_named "$main_title")" = 1 ]; }
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
sleep 0.5
at=$(mark)
type_text "$plain"
# Orca 48, when busy, echoes typed keys well after they were typed, and an
# echo that came late would stop the question: Return waits for the echo
# of the name's last keys.
wait_for echoed "$at" z s 1 || fail "Orca did not echo the name typed: $(said_since "$at")"
at=$(mark)
# Return as a hand presses it: down until Orca has taken it (an idle Orca
# echoes a key within some 60 ms, while a finger still holds it), then up.
# The editor opens the question once the key is up; were it to open the
# question on the press, Orca would find it as it takes the key, speak it
# and cut it off to echo Return. A busy Orca (the other tests' load) would
# take the key later than any fixed hold. Held at most 0.9 s: the editor
# takes a key down for longer than a second for stuck.
# No autorepeat: the hold stands for a quick press, and repeats of a key
# held longer than the server's delay would each be echoed.
xset r off
xdotool keydown Return
retry 9 echoed_key "$at" return || true
xdotool keyup Return
wait_for two_windows || fail "no question for a file without the header"
expect_said "$at" "the question" "${plain_question[@]}"
# Not cut off between its first sentence and its No button.
! echo_cuts "$at" return "${plain_question[0]}" No ||
    fail "the key's echo cut the question off: $(said_since "$at")"

step "No (Escape) loads nothing: the boxes keep what was typed"
at=$(mark)
keys Escape
wait_for one_window || fail "the question stayed open after Escape"
# The file holds 10 and 5 in these boxes.
keys shift+Tab shift+Tab
expect_said "$at" "Shift+Tab back to Player 1 HP" "Player 1 HP" "1234"

# Where the Open dialog can be looked for, Return must close it.
# shellcheck disable=SC2317  # called by load_edit_and_save
dialog_closed() { wait_for no_window "$dialog_title" || fail "the Open dialog stayed open"; }
# shellcheck disable=SC2317  # called by load_edit_and_save
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}
load_edit_and_save

step "Help > About, then Escape: the window closes, and the main window is heard"
keys F10 Right
sleep 0.5
at=$(mark)
keys Return
wait_for has_window "Form1" || fail "no About window"
expect_said "$at" "the About window" "About Korvane - Quellmark"
sleep 0.5
at=$(mark)
keys Escape
wait_for no_window "Form1" || fail "Escape left the About window open"
expect_said "$at" "back from About" "Korvane - Quellmark" "Player 2 HP"

echo "PASS"
