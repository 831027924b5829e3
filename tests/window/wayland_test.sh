#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What only a Wayland compositor shows: runs the About window's parent test
# (about_box_test parentOnlyUnderWayland) on Qt's Wayland platform under a
# headless weston of its own, and reads from the protocol log that the
# About window asked the compositor for the main window as its parent.
#   wayland_test.sh ABOUT_BOX_TEST
set -euo pipefail
program=$(realpath "$1")
. "$(dirname "$0")/../../scripts/x-session.sh"
. "$(dirname "$0")/window_driving.sh"
korvane_work=$(mktemp -d /tmp/korvane-wayland.XXXXXX)
trap korvane_stop_x EXIT
korvane_pin_desktop

weston --backend=headless-backend.so --socket=korvane-wayland --idle-time=0 \
    >"$korvane_work/weston.log" 2>&1 &
korvane_pids+=($!)
socket_ready() { [ -S "$XDG_RUNTIME_DIR/korvane-wayland" ]; }
wait_for socket_ready || fail "weston did not start: $(cat "$korvane_work/weston.log")"

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=korvane-wayland WAYLAND_DEBUG=client \
    "$program" parentOnlyUnderWayland >"$korvane_work/test.log" 2>"$korvane_work/protocol.log" ||
    fail "$(cat "$korvane_work/test.log")"
grep -q '^PASS   : AboutBoxTest::parentOnlyUnderWayland()' "$korvane_work/test.log" ||
    fail "the test did not run on Wayland: $(cat "$korvane_work/test.log")"
# libwayland writes an object as interface@id up to 1.22 and as
# interface#id from 1.23 on: either names the request and its argument.
grep -qE 'xdg_toplevel[@#][0-9]+\.set_parent\(xdg_toplevel[@#][0-9]+\)' "$korvane_work/protocol.log" ||
    fail "the About window asked for no parent: $(grep set_parent "$korvane_work/protocol.log")"
echo PASS
