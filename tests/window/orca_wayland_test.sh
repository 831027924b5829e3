#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What Orca speaks of the editor on GNOME's Wayland compositor, as
# orca_speech_test.sh checks it on X11 (orca_driving.sh reads Orca's log):
# mutter runs headless on the test's own session bus, with Xwayland (Orca
# needs DISPLAY to start), Orca and the editor are its Wayland clients, and
# the keys come from the compositor's remote-desktop interface
# (remote_keys.py), so that Orca hears them as it hears a keyboard. No
# window can be looked for from outside on Wayland: the test waits on what
# Orca says, and on files. Skipped where mutter, Xwayland or Orca is
# missing, where this mutter can't run headless, or where another Orca runs
# for the user.
set -euo pipefail
editor=$(realpath "$1")
here=$(dirname "$0")

. "$here/orca_driving.sh"
command -v mutter >/dev/null || skip "mutter is not installed (scripts/packages.sh installs it)"
command -v Xwayland >/dev/null || skip "Xwayland is not installed (Debian's xwayland)"
# Xwayland compiles its keymap with xkbcomp.
command -v xkbcomp >/dev/null || skip "xkbcomp is not installed (Debian's x11-xkb-utils)"
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
    skip "Python's GObject bindings are missing (Debian's python3-gi)"
mutter --help 2>&1 | grep -q -- --virtual-monitor ||
    skip "this mutter ($(mutter --version 2>&1 | head -n 1)) has no headless virtual monitor"
orca_skip_unless_free
# Xwayland's sockets go into /tmp/.X11-unix, which must be open to every
# user as X servers make it (a fresh /tmp has none; mutter would make one
# that it then refuses).
mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
[ "$(stat -c %a /tmp/.X11-unix 2>/dev/null)" = 1777 ] ||
    skip "/tmp/.X11-unix is not open to every user (mode 1777), so Xwayland can't start"

. "$here/../../scripts/x-session.sh"
korvane_work=$(mktemp -d /tmp/korvane-orca-wayland.XXXXXX)
trap korvane_stop_x EXIT
korvane_pin_desktop
korvane_start_session_bus
work=$korvane_work
. "$here/window_driving.sh"

step "GNOME's compositor, headless, with Xwayland"
export WAYLAND_DISPLAY=korvane-orca
# No key repeat, as GNOME's settings turn it off: a key held until Orca
# has echoed it stands for one press, and the repeats of a key held longer
# than the delay would each be echoed. The settings are GLib's key file
# in the test's own XDG_CONFIG_HOME, so that no settings service is needed.
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
GSETTINGS_BACKEND=keyfile mutter --headless --wayland --wayland-display="$WAYLAND_DISPLAY" \
    --virtual-monitor 1024x768 >"$work/mutter.log" 2>&1 &
mutter_pid=$!
korvane_pids+=("$mutter_pid")
# shellcheck disable=SC2317  # called by wait_for
mutter_ready() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q 'X11 display :[0-9]' "$work/mutter.log" &&
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner org.gnome.Mutter.RemoteDesktop 2>/dev/null |
        grep -q true
}
# shellcheck disable=SC2317  # called by wait_for
mutter_ready_or_ended() { mutter_ready || process_ended "$mutter_pid"; }
wait_for mutter_ready_or_ended || fail "mutter did not start: $(tail -n 5 "$work/mutter.log")"
mutter_ready ||
    skip "mutter can't run headless here: $(tail -n 3 "$work/mutter.log" | paste -sd ' ')"
# Xwayland, for the X clients among the desktop's programs (and Orca's
# look at DISPLAY), as mutter tells them of it.
DISPLAY=$(sed -n 's/.*X11 display \(:[0-9][0-9]*\).*/\1/p' "$work/mutter.log" | head -n 1)
XAUTHORITY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
export DISPLAY XAUTHORITY

# The keyboard: one remote-desktop session for the whole test, as the first
# key of each new session is lost.
coproc remote_keys { exec /usr/bin/python3 "$here/remote_keys.py" 2>"$work/remote-keys.log"; }
korvane_pids+=("$remote_keys_PID")
reply=
read -r -t 20 reply <&"${remote_keys[0]}" || true
[ "$reply" = ready ] || fail "no remote-desktop keyboard: $reply $(cat "$work/remote-keys.log")"
# send COMMAND...: a line to remote_keys.py, once its keys are sent.
send() {
    echo "$*" >&"${remote_keys[1]}"
    read -r -t 60 reply <&"${remote_keys[0]}" ||
        fail "the keyboard stopped: $(cat "$work/remote-keys.log")"
    [ "$reply" = ok ] || fail "the keyboard could not send $*: $reply"
}
# The same helpers as window_driving.sh's, with the compositor's keyboard:
# the keys go to the window that has the focus.
keys() {
    send keys "$@"
    sleep 0.3
}
menu() {
    keys alt+f
    sleep 0.5
    keys "$@"
}
type_text() {
    send type "$1"
    sleep 0.3
}

step "Orca on the test's own accessibility bus, a Wayland client"
korvane_start_accessibility_bus
start_orca GDK_BACKEND=wayland

step "the editor, a Wayland client"
QT_QPA_PLATFORM=wayland "$editor" >"$work/editor.log" 2>&1 &
korvane_pids+=($!)
expect_said 0 "the window" "Korvane - Quellmark"
sleep 1

menus_and_boxes
sleep 1

# as_a_hand_presses KEY MARK [TEXT]: KEY down until Orca has echoed it after
# MARK (an idle Orca takes a key while a finger still holds it) and a
# moment more, then up. The editor opens (or closes) the window that the
# key chose once the key is up; were it to do so on the press, Orca would
# find the window as it takes the key, speak it and cut it off to echo the
# key, or speak it while the key is still down. With TEXT (the first text
# of what the key brings up), fails where Orca said it before the key was
# let go. Held less than a second, after which the editor takes a key for
# stuck and goes on (the check is left out where the hold took that long).
as_a_hand_presses() {
    local pressed held
    send down "$1"
    pressed=${EPOCHREALTIME/[.,]/}
    retry 6 echoed_key "$2" "$1" || true
    sleep 0.2
    held=$((${EPOCHREALTIME/[.,]/} - pressed))
    if [ -n "${3:-}" ] && [ "$held" -lt 950000 ] && said_in_order "$2" "$3"; then
        send up "$1"
        fail "what $1 brings up came before $1 was let go: $(said_since "$2")"
    fi
    send up "$1"
}

plain="$work/plain.zs1"
make_save_state "$plain" 'NO HEADER HERE'
first=${plain_question[0]}
# ask_about_plain WHAT NAME: File > Load, the file without the header typed
# into the Open dialog as NAME (its path, or its name in the dialog's
# folder) and Return: the question whole, not cut off by the echo of
# Return between its first sentence and its No button; then No (Escape),
# and a box of the main window is heard again.
ask_about_plain() {
    local at
    at=$(mark)
    menu l
    expect_said "$at" "$1, the Open dialog" "Open a Korvane - Quellmark"
    sleep 0.5
    at=$(mark)
    type_text "$2"
    # Orca 48, when busy, echoes typed keys well after they were typed, and
    # an echo that came late would stop the question: Return waits for the
    # echo of the name's last keys.
    wait_for echoed "$at" z s 1 || fail "$1: Orca did not echo the name typed: $(said_since "$at")"
    at=$(mark)
    as_a_hand_presses Return "$at" "$first"
    expect_said "$at" "$1, the question" "${plain_question[@]}"
    ! echo_cuts "$at" return "$first" No ||
        fail "$1: the key's echo cut the question off: $(said_since "$at")"
    sleep 0.5
    # The question closes on the key's press, as Qt's message boxes do:
    # Orca may or may not name the main window before the box.
    at=$(mark)
    keys Escape
    expect_said "$at" "$1, No" "1 to 32767|0 to 255"
}
# about_and_back WHAT BOX: Help > About with Return: the window's name and
# its texts, once, not cut off by the echo of Return before its Exit
# button; then Escape: the About window closes once the key is up, and the
# main window's name and BOX, the box that had the focus, are not cut off
# by the key's echo either.
about_and_back() {
    local at name='About Korvane - Quellmark' last='Thanks to Jo for testing every release'
    at=$(mark)
    keys F10
    expect_said "$at" "$1, F10" "File menu"
    at=$(mark)
    keys Right
    expect_said "$at" "$1, Right" "About" "Help menu"
    sleep 0.5
    at=$(mark)
    as_a_hand_presses Return "$at" "$name"
    expect_said "$at" "$1, the About window" "$name" "Release #3" "$last" "Exit"
    ! echo_cuts "$at" return "$name" Exit ||
        fail "$1: the key's echo cut About off: $(said_since "$at")"
    sleep 1
    if ! said_once "$at" "$name" || ! said_once "$at" "$last"; then
        fail "$1: About was said more than once: $(said_since "$at")"
    fi
    at=$(mark)
    as_a_hand_presses Escape "$at" "Korvane - Quellmark"
    expect_said "$at" "$1, back from About" "Korvane - Quellmark" "$2"
    ! echo_cuts "$at" escape "Korvane - Quellmark" "$2" ||
        fail "$1: the key's echo cut the main window off: $(said_since "$at")"
}

step "a file without the emulator's header: the question whole, then No"
ask_about_plain "idle" "$plain"
# The file holds 10 and 5 in these boxes.
at=$(mark)
keys shift+Tab shift+Tab
expect_said "$at" "Shift+Tab back to Player 1 HP" "Player 1 HP" "1234"

# No window can be looked for: what Orca says of the Load tells.
# shellcheck disable=SC2317  # called by load_edit_and_save
dialog_closed() { :; }
# shellcheck disable=SC2317  # called by load_edit_and_save
hold_key() {
    send down "$1"
    sleep "$2"
    send up "$1"
}
load_edit_and_save

step "Help > About, then Escape: the window whole, once, and the main window heard after it"
about_and_back "idle" "Player 2 HP"

step "with every core kept busy, as a busy desktop keeps them: the question and About, twice"
for round in 1 2; do
    # A loop on each core, for at most 30 s, should the test stop first.
    busy=()
    for _ in $(seq "$(nproc)"); do
        timeout 30 sh -c 'while :; do :; done' &
        busy+=($!)
        korvane_pids+=($!)
    done
    # The Open dialog opens in the folder of the state loaded.
    ask_about_plain "busy, round $round" plain.zs1
    about_and_back "busy, round $round" "Player 2 HP"
    kill "${busy[@]}" 2>/dev/null || true
done

echo PASS
