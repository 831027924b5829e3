#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What Orca speaks of the editor, read from Orca's debug log (its SPEECH
# OUTPUT lines; no synthesizer is needed for them): a box's whole value as
# Tab reaches it, a held value said as such, the menu reached with F10 and
# Right, and the question before a file without the emulator's header,
# whole and not cut off by the echo of the key that opened it. Orca runs on
# the test's own X server and accessibility bus, with a settings folder of
# its own, and speaks to no speech server. Only the program's words are
# checked, in their order: Orca's own phrasing (roles, "selected") differs
# between its releases; the one key name looked for is the echo of Return.
# accessibility_test.sh checks what the editor tells any screen reader.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/../../scripts/shell_helpers.sh"
command -v orca >/dev/null || skip "Orca is not installed (scripts/packages.sh installs it)"
# Orca runs once per user, and a second one would not start: the user's own
# screen reader is never replaced.
other=$(pgrep -u "$(id -u)" -x orca || true)
[ -z "$other" ] || skip "another Orca runs for this user (process $other)"
# Orca writes its log through a buffer, line by line only to a terminal:
# script(1) gives it one, from /dev/pts. A system without one (a chroot
# with no devpts mounted) would leave the log empty.
script --quiet --command true /dev/null </dev/null >/dev/null 2>&1 ||
    skip "script(1) gets no pseudo-terminal here, which Orca's log needs (is /dev/pts mounted?)"

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-orca-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

step "Orca on the test's own accessibility bus"
korvane_start_accessibility_bus
mkdir -p "$work/orca"
# No speech server, braille or sounds: what Orca would say is in its log.
cat >"$work/orca/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "", "enableBraille": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "keybindings": {}, "pronunciations": {}}
JSON
log="$work/orca.debug"
# script(1) copies what Orca writes to its terminal to the log.
script --quiet --flush --command \
    "exec orca -u '$work/orca' --debug-file /dev/stdout" /dev/null </dev/null >"$log" 2>&1 &
orca_pid=$!
korvane_pids+=("$orca_pid")

# The texts of the SPEECH OUTPUT lines, one a line; after MARK, a count of
# such lines, where given. A text of several lines (a message's sentences)
# goes on in the log's next lines, and is joined into one here.
speech() {
    tr -d '\r' <"$log" | awk -v q="'" '
        !open && index($0, "SPEECH OUTPUT: " q) {
            $0 = substr($0, index($0, "SPEECH OUTPUT: " q) + length("SPEECH OUTPUT: " q))
            open = 1
            text = ""
            more = 0
        }
        open {
            if (more) { sub(/^[ \t]+/, ""); text = text " " }
            end = index($0, q)
            if (end == 0) { text = text $0; more = 1; next }
            print text substr($0, 1, end - 1)
            open = 0
        }' | tail -n "+$((${1:-0} + 1))"
}
mark() { speech | wc -l; }
# shellcheck disable=SC2317  # called by wait_for
orca_speaks() { [ "$(mark)" -gt 0 ]; }
# shellcheck disable=SC2317  # called by wait_for
orca_speaks_or_ended() { orca_speaks || process_ended "$orca_pid"; }
wait_for orca_speaks_or_ended || fail "Orca did not start: $(tail -n 5 "$log")"
if ! orca_speaks; then
    # Another Orca of this user, started since the look above, keeps this
    # one from starting.
    ! grep -q "already running" "$log" || skip "another Orca started for this user meanwhile"
    fail "Orca ended at once: $(tail -n 5 "$log")"
fi
# Orca itself, script(1)'s child, is stopped and waited for at the end too:
# a test run right after this one would take a lingering Orca for another.
orca_itself=$(pgrep -P "$orca_pid" -x orca || true)
[ -z "$orca_itself" ] || korvane_pids+=("$orca_itself")

# said_in_order MARK TEXT...: each TEXT (an extended regular expression),
# as whole words, in a line spoken after MARK, each after the one before
# (other lines may come between; Orca may say a window's text, sentences
# and all, in one line).
whole_words() { printf '(^|[^[:alnum:]])(%s)([^[:alnum:]]|$)' "$1"; }
said_in_order() {
    local at=$1 line before words
    shift
    words=$(whole_words "$1")
    while IFS= read -r line; do
        while [[ "$line" =~ $words ]]; do
            # The next TEXT may follow in the same line.
            before=${line%%"${BASH_REMATCH[0]}"*}
            line=${line:$((${#before} + ${#BASH_REMATCH[1]} + ${#BASH_REMATCH[2]}))}
            shift
            [ $# -gt 0 ] || return 0
            words=$(whole_words "$1")
        done
    done < <(speech "$at")
    return 1
}
# expect_said MARK WHAT TEXT...: waits for the texts, in order; fails with
# what Orca said instead.
expect_said() {
    local at=$1 what=$2
    shift 2
    wait_for said_in_order "$at" "$@" ||
        fail "$what: Orca did not say $(printf '"%s" ' "$@")but: $(speech "$at" | paste -sd '|')"
}

start_editor "$editor"
expect_said 0 "the window" "Korvane - Quellmark"

step "F10 and Right from the picture: the Help menu, without the picture in between"
at=$(mark)
keys F10
expect_said "$at" F10 "File" "File menu"
sleep 0.5
at=$(mark)
keys Right
expect_said "$at" Right "About" "Help menu"
! said_in_order "$at" "Save state values" ||
    fail "the picture was said between the menus: $(speech "$at" | paste -sd '|')"
keys Escape Escape

step "Tab into a box that holds 1234: its name, its whole value, its range"
keys Tab ctrl+a
type_text "1234"
keys shift+Tab
sleep 1
at=$(mark)
keys Tab
expect_said "$at" "Tab" "Player 1 HP" "1234" "1 to 32767"
! said_in_order "$at" "123" || fail "Orca read the value cut off: $(speech "$at" | paste -sd '|')"

step "a held value is said to be held, once"
keys Tab Tab
expect_said "$at" "Tab to Beans" "Beans" "0 to 255"
at=$(mark)
keys ctrl+a
type_text "999"
held='255, the most Beans can hold'
expect_said "$at" "999 typed into Beans" "$held"
sleep 1
[ "$(speech "$at" | grep -cF "$held")" = 1 ] ||
    fail "the correction was said more than once: $(speech "$at" | paste -sd '|')"

step "F10 and Right: the menu bar's File menu, then the Help menu and its About"
at=$(mark)
keys F10
expect_said "$at" F10 "File" "File menu"
at=$(mark)
keys Right
expect_said "$at" Right "About" "Help menu"
keys Escape Escape

step "Alt+F, Escape, Alt+F: the File menu named each time it opens, and after the bar, F10"
at=$(mark)
keys alt+f
expect_said "$at" "Alt+F" "Load" "File menu"
at=$(mark)
keys Escape
sleep 0.5
at=$(mark)
keys alt+f
expect_said "$at" "Alt+F once more" "Load" "File menu"
keys Escape Escape
sleep 0.5
at=$(mark)
keys F10
expect_said "$at" "F10 once the bar was left" "File menu"
keys Escape Escape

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
# shellcheck disable=SC2317  # called by wait_for
echoed() { [[ "|$(speech "$1" | sed 's/[[:space:]]*$//' | paste -sd '|')|" == *"|z|s|1|"* ]]; }
wait_for echoed "$at" || fail "Orca did not echo the name typed: $(speech "$at" | paste -sd '|')"
at=$(mark)
# Return as a hand presses it: down until Orca has taken it (an idle Orca
# echoes a key within some 60 ms, while a finger still holds it), then up.
# The editor opens the question once the key is up; were it to open the
# question on the press, Orca would find it as it takes the key, speak it
# and cut it off to echo Return. A busy Orca (the other tests' load) would
# take the key later than any fixed hold. Held at most 0.9 s: the editor
# takes a key down for longer than a second for stuck.
# shellcheck disable=SC2317  # called by retry
echoed_return() { speech "$1" | grep -qixE '[[:space:]]*return[[:space:]]*'; }
# No autorepeat: the hold stands for a quick press, and repeats of a key
# held longer than the server's delay would each be echoed.
xset r off
xdotool keydown Return
retry 9 echoed_return "$at" || true
xdotool keyup Return
wait_for two_windows || fail "no question for a file without the header"
first='plain\.zs1" does not begin as a save state does'
last='Load it anyway\?'
expect_said "$at" "the question" "$first" \
    'Save would change 5 bytes at fixed places in it, which damages any other kind of file' \
    "$last" "No"
# echo_cuts MARK: whether the echo of Return, the key that opened the
# question, came after its first sentence and before its No button: Orca
# stops what it is saying to echo a key, and the user would hear the
# question cut off.
echo_cuts() {
    local line asked=
    while IFS= read -r line; do
        if [ -z "$asked" ]; then
            [[ "$line" =~ $(whole_words "$first") ]] || continue
            asked=1
            line=${line#*"${BASH_REMATCH[0]}"}
        elif grep -qixE '[[:space:]]*return[[:space:]]*' <<<"$line"; then
            return 0
        fi
        [[ "$line" =~ $(whole_words No) ]] && return 1
    done < <(speech "$1")
    return 1
}
! echo_cuts "$at" ||
    fail "the key's echo cut the question off: $(speech "$at" | paste -sd '|')"

step "No (Escape) loads nothing: the boxes keep what was typed"
at=$(mark)
keys Escape
wait_for one_window || fail "the question stayed open after Escape"
# The file holds 10 and 5 in these boxes.
keys shift+Tab shift+Tab
expect_said "$at" "Shift+Tab back to Player 1 HP" "Player 1 HP" "1234"

step "a good state through the Open dialog: its name said, and the window heard after it"
good="$work/good.zs1"
make_save_state "$good"
cp "$good" "$work/good.orig"
no_dialog() { no_window "$dialog_title"; }
menu l
wait_for has_window "$dialog_title" || fail "no Open dialog"
sleep 0.5
type_text "$good"
sleep 0.5
at=$(mark)
keys Return
wait_for no_dialog || fail "the Open dialog stayed open"
expect_said "$at" "the Load" 'Loaded good\.zs1\.'
sleep 0.5
# Player 1 HP had the focus, and the file holds 20 in the next box.
at=$(mark)
keys Tab
expect_said "$at" "Tab after the Load" "Player 2 HP" "20"

step "an edit, then Alt+F and S held as a hand holds it: saved, and said"
keys ctrl+a
type_text "77"
sleep 0.5
keys alt+f
sleep 0.5
at=$(mark)
xdotool keydown s
sleep 0.1
xdotool keyup s
# shellcheck disable=SC2317  # called by wait_for
saved_77() { [ "$(bytes_at "$good" 268179 2)" = 4d00 ]; }
wait_for saved_77 || fail "the held S saved nothing: $(bytes_at "$good" 268179 2)"
expect_said "$at" "the Save" 'Saved\.'
[ "$(changed_offsets "$work/good.orig" "$good")" = "268179 " ] ||
    fail "Save changed the bytes at $(changed_offsets "$work/good.orig" "$good")"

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
