# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the Orca tests (on X11 and on Wayland): starts Orca on the
# test's own accessibility bus, with a settings folder of its own and no
# speech server, and reads what it would say from its debug log (its
# SPEECH OUTPUT lines; no synthesizer is needed for them). Only the
# program's words are checked, in their order: Orca's own phrasing (roles,
# "selected") differs between its releases; the one key name looked for is
# the echo of Return.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/shell_helpers.sh"

# orca_skip_unless_free: before the session starts, skips the test where
# Orca is missing, already runs for this user, or could not keep its log.
orca_skip_unless_free() {
    command -v orca >/dev/null || skip "Orca is not installed (scripts/packages.sh installs it)"
    # Orca runs once per user, and a second one would not start: the user's
    # own screen reader is never replaced.
    local other
    other=$(pgrep -u "$(id -u)" -x orca || true)
    [ -z "$other" ] || skip "another Orca runs for this user (process $other)"
    # Orca writes its log through a buffer, line by line only to a terminal:
    # script(1) gives it one, from /dev/pts. A system without one (a chroot
    # with no devpts mounted) would leave the log empty.
    script --quiet --command true /dev/null </dev/null >/dev/null 2>&1 ||
        skip "script(1) gets no pseudo-terminal here, which Orca's log needs (is /dev/pts mounted?)"
}

# start_orca [NAME=VALUE...]: Orca, with these variables besides the
# session's, on the session's accessibility bus; returns once it speaks.
# Sets $orca_log and $orca_pid.
start_orca() {
    # shellcheck disable=SC2154  # korvane_work: scripts/x-session.sh's
    local settings="$korvane_work/orca" variables=""
    mkdir -p "$settings"
    # No speech server, braille or sounds: what Orca would say is in its log.
    cat >"$settings/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "", "enableBraille": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "keybindings": {}, "pronunciations": {}}
JSON
    [ $# -eq 0 ] || variables="$(printf "%q " "$@")"
    orca_log="$korvane_work/orca.debug"
    # script(1) copies what Orca writes to its terminal to the log.
    script --quiet --flush --command \
        "exec env ${variables}orca -u '$settings' --debug-file /dev/stdout" /dev/null \
        </dev/null >"$orca_log" 2>&1 &
    orca_pid=$!
    korvane_pids+=("$orca_pid")
    wait_for orca_speaks_or_ended || fail "Orca did not start: $(tail -n 5 "$orca_log")"
    if ! orca_speaks; then
        # Another Orca of this user, started since the look above, keeps
        # this one from starting.
        ! grep -q "already running" "$orca_log" ||
            skip "another Orca started for this user meanwhile"
        fail "Orca ended at once: $(tail -n 5 "$orca_log")"
    fi
    # Orca itself, script(1)'s child, is stopped and waited for at the end
    # too: a test run right after this one would take a lingering Orca for
    # another.
    local orca_itself
    orca_itself=$(pgrep -P "$orca_pid" -x orca || true)
    [ -z "$orca_itself" ] || korvane_pids+=("$orca_itself")
}

# The texts of the SPEECH OUTPUT lines, one a line; after MARK, a count of
# such lines, where given. A text of several lines (a message's sentences)
# goes on in the log's next lines, and is joined into one here.
speech() {
    tr -d '\r' <"$orca_log" | awk -v q="'" '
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
# What was said after MARK, in one line, for a failure's message.
said_since() { speech "$1" | paste -sd '|'; }
# shellcheck disable=SC2317  # called by wait_for
orca_speaks() { [ "$(mark)" -gt 0 ]; }
# shellcheck disable=SC2317  # called by wait_for
orca_speaks_or_ended() { orca_speaks || process_ended "$orca_pid"; }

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
        fail "$what: Orca did not say $(printf '"%s" ' "$@")but: $(said_since "$at")"
}
# said_once MARK TEXT: whether TEXT (a fixed string) is in exactly one line
# spoken after MARK.
said_once() { [ "$(speech "$1" | grep -cF "$2")" = 1 ]; }

# echoed MARK KEY...: whether Orca echoed these keys after MARK, one line
# each, in a row (such as the last characters of a name typed); what it
# said of more than one word between them ("Text unselected.") counts for
# nothing.
# shellcheck disable=SC2317  # called by wait_for
echoed() {
    local at=$1 said
    shift
    said=$(speech "$at" | sed 's/[[:space:]]*$//' | grep -v '[[:space:]]' | paste -sd '|')
    [[ "|$said|" == *"|$(
        IFS='|'
        echo "$*"
    )|"* ]]
}
# is_echo_of KEY LINE: whether LINE is Orca's echo of KEY, which it names
# in lower case ("return", "escape").
is_echo_of() { grep -qixE "[[:space:]]*$1[[:space:]]*" <<<"$2"; }
# echoed_key MARK KEY: whether Orca echoed KEY after MARK.
# shellcheck disable=SC2317  # called by retry
echoed_key() {
    local line
    while IFS= read -r line; do
        is_echo_of "$2" "$line" && return 0
    done < <(speech "$1")
    return 1
}
# echo_cuts MARK KEY FIRST LAST: whether the echo of KEY, the key that
# opened or closed a window, came after the first text FIRST of what
# followed and before its last LAST (extended regular expressions): Orca
# stops what it is saying to echo a key, and the user would hear the window
# cut off.
echo_cuts() {
    local line asked=
    while IFS= read -r line; do
        if [ -z "$asked" ]; then
            [[ "$line" =~ $(whole_words "$3") ]] || continue
            asked=1
            line=${line#*"${BASH_REMATCH[0]}"}
        elif is_echo_of "$2" "$line"; then
            return 0
        fi
        [[ "$line" =~ $(whole_words "$4") ]] && return 1
    done < <(speech "$1")
    return 1
}

# What Orca says of the editor in the same words on X11 and on Wayland.
# The question before a file without the emulator's header, plain.zs1: its
# first sentence, and the rest to its No button.
# shellcheck disable=SC2034  # for the tests that source this file
plain_question=('plain\.zs1" does not begin as a save state does'
    'Save would change 5 bytes at fixed places in it, which damages any other kind of file'
    'Load it anyway\?' No)
# The correction of 999 typed into Beans.
held_beans='255, the most Beans can hold'

# menus_and_boxes: the first steps of both tests, from the editor's start
# (the picture has the focus), with the test's own keys, type_text and
# step: the menus reached from the picture, a box's whole value as Tab
# reaches it, a correction said once, and the menus' names, each time a
# menu opens. Leaves the focus in Beans, which holds 255.
menus_and_boxes() {
    local at
    step "F10 and Right from the picture: the Help menu, without the picture in between"
    at=$(mark)
    keys F10
    expect_said "$at" F10 "File" "File menu"
    sleep 0.5
    at=$(mark)
    keys Right
    expect_said "$at" Right "About" "Help menu"
    ! said_in_order "$at" "Save state values" ||
        fail "the picture was said between the menus: $(said_since "$at")"
    keys Escape Escape

    step "Tab into a box that holds 1234: its name, its whole value, its range"
    keys Tab ctrl+a
    type_text "1234"
    keys shift+Tab
    sleep 1
    at=$(mark)
    keys Tab
    expect_said "$at" "Tab" "Player 1 HP" "1234" "1 to 32767"
    ! said_in_order "$at" "123" || fail "Orca read the value cut off: $(said_since "$at")"

    step "a held value is said to be held, once"
    keys Tab Tab
    expect_said "$at" "Tab to Beans" "Beans" "0 to 255"
    at=$(mark)
    keys ctrl+a
    type_text "999"
    expect_said "$at" "999 typed into Beans" "$held_beans"
    sleep 1
    said_once "$at" "$held_beans" ||
        fail "the correction was said more than once: $(said_since "$at")"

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
}

# load_edit_and_save: after the question's test left Player 1 HP with the
# focus, a good state loaded through the Open dialog (its name said, and
# the window heard after it), an edit, and Alt+F and S held as a hand
# holds it: saved, and said, and only the edited bytes changed. The test
# defines hold_key KEY SECONDS, and dialog_closed, which fails where the
# Open dialog is still open.
load_edit_and_save() {
    local at
    step "a good state through the Open dialog: its name said, and the window heard after it"
    # shellcheck disable=SC2154  # work: the test's folder, window_driving.sh's
    good="$work/good.zs1"
    make_save_state "$good"
    cp "$good" "$work/good.orig"
    at=$(mark)
    menu l
    expect_said "$at" "the Open dialog" "Open a Korvane - Quellmark"
    sleep 0.5
    type_text "$good"
    sleep 0.5
    at=$(mark)
    keys Return
    dialog_closed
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
    hold_key s 0.1
    # shellcheck disable=SC2317  # called by wait_for
    saved_77() { [ "$(bytes_at "$good" 268179 2)" = 4d00 ]; }
    wait_for saved_77 || fail "the held S saved nothing: $(bytes_at "$good" 268179 2)"
    expect_said "$at" "the Save" 'Saved\.'
    [ "$(changed_offsets "$work/good.orig" "$good")" = "268179 " ] ||
        fail "Save changed the bytes at $(changed_offsets "$work/good.orig" "$good")"
}
