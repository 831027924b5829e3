#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Runs a test that starts its own X session from inside a desktop session
# that would change what it sees: a GNOME desktop with the GTK platform
# theme, a scale of 2 and a large font DPI, a Wayland display, a session
# manager, and a session bus and home of the "user". The test must pass as
# it does on a bare machine, and the user's home and bus must not be
# touched: every file that appears in that home fails this test.
#   isolation_test.sh TEST_SCRIPT [ARGUMENTS...]
set -euo pipefail
user=$(mktemp -d /tmp/korvane-isolation.XXXXXX)
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    rm -rf "$user"
}
trap cleanup EXIT
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

mkdir -p "$user/home/.config" "$user/home/.local/share" "$user/home/.cache" "$user/runtime"
chmod 700 "$user/runtime"
# The user's own session bus. A service that it started for the test (the
# settings store, say) would write into the user's home.
HOME="$user/home" XDG_CONFIG_HOME="$user/home/.config" XDG_DATA_HOME="$user/home/.local/share" \
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$user/bus" \
    --print-address=3 3>"$user/bus-address" 2>/dev/null &
bus_pid=$!
retry 100 test -s "$user/bus-address" || fail "the user's session bus did not start"

find "$user/home" -type f | sort >"$user/before"
env HOME="$user/home" XDG_CONFIG_HOME="$user/home/.config" \
    XDG_DATA_HOME="$user/home/.local/share" XDG_CACHE_HOME="$user/home/.cache" \
    XDG_RUNTIME_DIR="$user/runtime" DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$user/bus-address")" \
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland \
    QT_QPA_PLATFORMTHEME=gtk3 QT_STYLE_OVERRIDE=windows QT_SCALE_FACTOR=1.5 \
    QT_SCREEN_SCALE_FACTORS=2 QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=1 GDK_SCALE=2 \
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    SESSION_MANAGER="local/nowhere:@/tmp/.ICE-unix/1,unix/nowhere:/tmp/.ICE-unix/1" \
    LANG=de_DE.UTF-8 \
    bash "$@" || fail "the test failed inside a desktop session"

written=$(comm -13 "$user/before" <(find "$user/home" -type f | sort))
[ -z "$written" ] || fail "the test wrote into the user's home: $written"
echo PASS
