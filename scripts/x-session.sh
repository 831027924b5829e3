# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that need a display: starts a private X server, a
# session bus of its own, and a window manager when asked, with a fresh HOME
# and XDG folders, so that nothing reaches the user's own settings. The
# desktop's variables that change sizes, themes or dialogs are cleared or
# pinned, so the programs look and behave the same on any machine. Every
# process started through it, and its folder, are gone when the calling
# script exits.

. "$(dirname "${BASH_SOURCE[0]}")/shell_helpers.sh"

korvane_pids=()
korvane_work=

korvane_stop_x() {
    local pid
    for pid in "${korvane_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # wait(1) knows only the script's own children: a process that one of
    # them started (Orca under script(1)) is waited for here, a while.
    for pid in "${korvane_pids[@]}"; do
        retry 50 process_ended "$pid" || true
    done
    [ -n "$korvane_work" ] && rm -rf "$korvane_work"
}

# The calling environment as the programs under test see it: no trace of
# the user's desktop session, its bus, its scale or its platform theme.
korvane_pin_desktop() {
    local name
    for name in $(compgen -e); do
        case "$name" in
            QT_* | GDK_* | GTK_* | GIO_* | KDE_* | GNOME_* | XDG_* | LC_* | DESKTOP_* | \
                XCURSOR_* | XMODIFIERS | SESSION_MANAGER | WAYLAND_* | DBUS_* | DISPLAY | \
                XAUTHORITY | LANGUAGE | NO_AT_BRIDGE)
                unset "$name"
                ;;
        esac
    done
    export LANG=C.UTF-8
    # Qt's own file dialog and styles, whatever the desktop's plugins are.
    export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic
    export HOME="$korvane_work/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_STATE_HOME="$HOME/.local/state"
    # Caches that libraries keep (fontconfig's, openbox's log) live beside
    # HOME, so that what lands in HOME is what the programs themselves wrote.
    export XDG_CACHE_HOME="$korvane_work/cache"
    export XDG_RUNTIME_DIR="$korvane_work/runtime"
    export XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share
    mkdir -p "$HOME" "$XDG_CACHE_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# korvane_wait_for_file FILE WHAT: up to 10 seconds for a program to write
# FILE; stops the calling script with WHAT's log otherwise.
korvane_wait_for_file() {
    retry 100 test -s "$1" && return 0
    echo "$2 did not start: $(cat "$korvane_work/$2.log" 2>/dev/null)" >&2
    exit 1
}

# korvane_start_session_bus: once $korvane_work is pinned, a session bus of
# its own. Without it, a program would join the user's session bus, or
# D-Bus would start one and write under HOME.
korvane_start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$korvane_work/bus" \
        --print-address=3 3>"$korvane_work/bus-address" 2>"$korvane_work/dbus-daemon.log" &
    korvane_pids+=($!)
    korvane_wait_for_file "$korvane_work/bus-address" dbus-daemon
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$korvane_work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# korvane_start_x NAME SCREEN [wm|wm-windows]: a folder /tmp/NAME.XXXXXX
# ($korvane_work), Xvfb with SCREEN (such as 1024x768x24) on a free display,
# a session bus, and openbox with "wm"; with "wm-windows", openbox leaves
# Alt+F4 to the program, as Windows does, where each window's own default
# handling closes it: openbox would take the key for the window that it
# manages and focuses, and none for the ones that it doesn't, such as a
# frameless tool window under Wine.
korvane_start_x() {
    korvane_work=$(mktemp -d "/tmp/$1.XXXXXX")
    trap korvane_stop_x EXIT
    korvane_pin_desktop
    korvane_start_session_bus

    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$korvane_work/display" \
        2>"$korvane_work/Xvfb.log" &
    korvane_pids+=($!)
    korvane_wait_for_file "$korvane_work/display" Xvfb
    DISPLAY=":$(cat "$korvane_work/display")"
    export DISPLAY
    if [ "${3:-}" = wm ] || [ "${3:-}" = wm-windows ]; then
        local config=()
        if [ "$3" = wm-windows ]; then
            sed '/<keybind key="A-F4">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml \
                >"$korvane_work/openbox-rc.xml"
            ! grep -q 'key="A-F4"' "$korvane_work/openbox-rc.xml" || fail "openbox keeps Alt+F4"
            config=(--config-file "$korvane_work/openbox-rc.xml")
        fi
        openbox "${config[@]}" >"$korvane_work/openbox.log" 2>&1 &
        korvane_pids+=($!)
        sleep 0.5
    fi
}

# korvane_start_accessibility_bus: after korvane_start_x (or another
# display and korvane_start_session_bus), the session's own accessibility
# bus, as a desktop starts it, for the screen reader's view of the
# programs. Accessibility is still off until a screen reader (or a
# test) asks for it.
korvane_start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$korvane_work/at-spi.log" 2>&1 &
    korvane_pids+=($!)
    # shellcheck disable=SC2317  # called by retry
    korvane_has_accessibility_bus() {
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true
    }
    retry 100 korvane_has_accessibility_bus && return 0
    echo "at-spi-bus-launcher did not start: $(cat "$korvane_work/at-spi.log")" >&2
    exit 1
}
