# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the real-window tests, after scripts/x-session.sh: drives
# windows with xdotool as a user would, and makes and reads the made-up save
# states they edit.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/shell_helpers.sh"

step() { echo "-- $*"; }
# The main window's title, with Qt's marker of unsaved edits or without:
# "Korvane - Quellmark*" while a value differs from the file's. A message
# box of the editor has the title alone.
main_title='Korvane - Quellmark\*?'
# shellcheck disable=SC2034  # for the tests that source this file
title_only='Korvane - Quellmark'

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }
# is_active WINDOW: whether WINDOW is the window manager's active window.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Keys go to the window with the keyboard's focus. When a window closes,
# the focus falls back to nothing, or to the frame that the window manager
# is about to take away, and the window manager hands it on only a moment
# later (later still on a busy machine): keys sent meanwhile are lost. So
# keys and text wait for a shown window of a program to have the focus (a
# program's windows have names, the screen's root and the frames not).
a_window_has_focus() {
    local window info
    window=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
    info=$(xwininfo -id "$window" 2>/dev/null) || return 1
    [[ "$info" == *"Map State: IsViewable"* && "$info" != *"(the root window)"* &&
        "$info" != *"(has no name)"* ]]
}
keys() {
    wait_for a_window_has_focus || fail "no window has the focus for the keys $*"
    xdotool key --clearmodifiers --delay 60 "$@"
    sleep 0.3
}
# menu KEY...: Alt+F opens the File menu; the keys follow once it is open,
# so that a slow machine does not lose them.
menu() { keys alt+f; sleep 0.5; keys "$@"; }
type_text() {
    wait_for a_window_has_focus || fail "no window has the focus to type $1 into"
    xdotool type --clearmodifiers --delay 40 "$1"
    sleep 0.3
}

# open_in_dialog TITLE FILE: types FILE's path into the Open dialog named
# TITLE and presses Return, which closes it. A path typed whole has the
# name box's completion list come up, later on a busy machine; a Return
# that reaches the list only closes the list, and the dialog takes a
# second one.
open_in_dialog() {
    type_text "$2"
    keys Return
    retry 30 no_window "$1" && return 0
    keys Return
    wait_for no_window "$1" || fail "the Open dialog stayed open"
}

# start_editor COMMAND...: starts the editor, waits for its main window and
# activates it; sets $editor_pid and $main_window.
start_editor() {
    # shellcheck disable=SC2154  # korvane_work: scripts/x-session.sh's
    "$@" >"$korvane_work/editor.log" 2>&1 &
    editor_pid=$!
    korvane_pids+=("$editor_pid")
    wait_for has_window "$main_title" || fail "the main window did not appear"
    main_window=$(window_named "$main_title")
    xdotool windowactivate --sync "$main_window"
    sleep 0.5
}

bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
put_bytes() {  # FILE OFFSET HEX...
    local file=$1 offset=$2
    shift 2
    printf '%b' "$(printf '\\x%s' "$@")" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}
# The shortest save state, which the made-up states are: it ends with the
# last byte of Player 2 HP.
shortest_state_size=268181
# make_save_state FILE [HEAD]: the emulator's header (or HEAD instead),
# varied bytes, with Beans 5, Player 1 HP 10 and Player 2 HP 20 at their
# places.
make_save_state() {
    head -c "$shortest_state_size" /dev/urandom >"$1"
    printf '%b' "${2:-ZSNES Save State File V0.6\x1a\x3c}" | dd of="$1" conv=notrunc status=none
    put_bytes "$1" 10000 05
    put_bytes "$1" 267923 0a 00
    put_bytes "$1" 268179 14 00
}
# changed_offsets ORIGINAL FILE: the offsets of the bytes that differ.
changed_offsets() { { cmp -l "$1" "$2" || true; } | awk '{print $1 - 1}' | tr '\n' ' '; }

# The keyboard path of an edit: from the picture to each field, typed over.
# 1234, 77 and 9999 (three characters at most, held at 255) are stored as
# d204, 4d00 and ff, changing Beans, both bytes of Player 1 HP and the low
# byte of Player 2 HP.
type_the_fields() {
    keys Tab ctrl+a
    type_text "1234"
    keys Tab ctrl+a
    type_text "77"
    keys Tab ctrl+a
    type_text "9999"
}
check_the_saved_fields() {  # FILE ORIGINAL
    # shellcheck disable=SC2317  # called by wait_for
    saved() { [ "$(bytes_at "$1" 10000 1)" = ff ]; }
    wait_for saved "$1" || fail "Beans was not saved: $(bytes_at "$1" 10000 1)"
    [ "$(bytes_at "$1" 267923 2)" = d204 ] || fail "Player 1 HP is $(bytes_at "$1" 267923 2)"
    [ "$(bytes_at "$1" 268179 2)" = 4d00 ] || fail "Player 2 HP is $(bytes_at "$1" 268179 2)"
    [ "$(stat -c %s "$1")" = "$shortest_state_size" ] || fail "the file's length changed"
    local changed
    changed=$(changed_offsets "$2" "$1")
    [ "$changed" = "10000 267923 267924 268179 " ] || fail "bytes changed at offsets: $changed"
}
