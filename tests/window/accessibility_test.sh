#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What a screen reader is told, read back over AT-SPI from the built editor
# in a real X server: each text box's range in its description, the text
# that a field rule puts in place of what was typed, said as such, and the
# menus and their highlighted entries as the keyboard opens them. The test
# starts its own accessibility bus on its own session bus, and turns
# accessibility on there as a screen reader does. What Orca itself speaks
# of it is orca_speech_test.sh's.
set -euo pipefail
editor=$(realpath "$1")
probe="$(dirname "$0")/atspi_probe.py"

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-accessibility-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

step "a private accessibility bus, accessibility on, and a listener on it"
korvane_start_accessibility_bus
/usr/bin/python3 "$probe" enable || fail "accessibility could not be turned on"
events="$work/events"
/usr/bin/python3 "$probe" listen "$events" 2>"$work/listener.log" &
korvane_pids+=($!)
# shellcheck disable=SC2317  # called by wait_for
listening() { grep -qx ready "$events" 2>/dev/null; }
wait_for listening || fail "the listener did not start: $(cat "$work/listener.log")"

start_editor "$editor"

step "each text box names its range in its description"
expected=$(printf 'text\t%s\n' "Player 1 HP	1 to 32767" "Player 2 HP	1 to 32767" "Beans	0 to 255")
# shellcheck disable=SC2317  # called by wait_for
fields_described() { [ "$(/usr/bin/python3 "$probe" fields 2>/dev/null)" = "$expected" ]; }
wait_for fields_described ||
    fail "the text boxes are: $(/usr/bin/python3 "$probe" fields 2>&1)"

# The events since MARK, the line count of the listener's file before the
# keys were pressed.
mark() { wc -l <"$events"; }
since() { tail -n "+$(($1 + 1))" "$events"; }
# last_focus MARK: the role and name of the last object to get the focus.
last_focus() { since "$1" | awk -F '\t' '$1 == "focus:" { last = $3 ": " $4 } END { print last }'; }
# shellcheck disable=SC2317  # called by wait_for
focus_is() { [ "$(last_focus "$1")" = "$2" ]; }
# expect_focus MARK ROLE_AND_NAME WHAT: fails unless the object is the last
# to have got the focus since MARK, naming the events that came.
expect_focus() {
    wait_for focus_is "$1" "$2" || fail "$3 focused $(last_focus "$1"), after: $(since "$1")"
}
# back_to_the_box MARK: two Escapes close the menu and leave the menu bar;
# the window has the keyboard again once its events are done.
back_to_the_box() {
    keys Escape Escape
    expect_focus "$1" "text: Player 1 HP" Escape
    sleep 1
}

step "F10, then Right: the Help menu opens, and its entry About has the focus"
keys Tab
expect_focus 0 "text: Player 1 HP" Tab
at=$(mark)
keys F10
expect_focus "$at" "menu item: File" F10
at=$(mark)
keys Right
expect_focus "$at" "menu item: About" Right
# What else came, such as the text box taking the focus back, comes later.
sleep 1
focus_is "$at" "menu item: About" || fail "after About, $(last_focus "$at") took the focus"
since "$at" | grep -qP '^object:state-changed:showing\t1\tpopup menu\tHelp\t' ||
    fail "the Help menu did not show by its name: $(since "$at")"
back_to_the_box "$at"

step "Alt+F: the File menu opens, and its entry Load has the focus"
at=$(mark)
keys alt+f
expect_focus "$at" "menu item: Load" Alt+F
sleep 1
focus_is "$at" "menu item: Load" || fail "after Load, $(last_focus "$at") took the focus"
back_to_the_box "$at"

# Qt 6.8 and later announce the text; before, a notification shows with the
# text as its name.
spoken() {
    since "$1" | grep -P "^(object:announcement(\t[^\t]*){3}\t$2|object:state-changed:showing\t1\tnotification\t$2\t.*)\$"
}

step "typing within the range is not announced"
keys Tab Tab
expect_focus 0 "text: Beans" Tab
at=$(mark)
type_text "25"
sleep 1
! spoken "$at" '.*' || fail "a value that no rule changed was announced: $(since "$at")"

step "a value that the rule holds at the maximum is announced as such"
keys ctrl+a
at=$(mark)
type_text "999"
held='255, the most Beans can hold'
# shellcheck disable=SC2317  # called by wait_for
announced() { spoken "$at" "$held" >/dev/null; }
wait_for announced || fail "'$held' was not announced: $(since "$at")"
[ "$(spoken "$at" '.*' | wc -l)" = 1 ] || fail "announced more than once: $(spoken "$at" '.*')"
# The range stays in the description.
wait_for fields_described || fail "after the correction: $(/usr/bin/python3 "$probe" fields 2>&1)"

echo "PASS"
