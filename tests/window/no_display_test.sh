#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Where no window can open, the program ends with a message that says what
# to install or do, and status 1, not with Qt's abort: with no display at
# all, and in a Wayland session (no XWayland) on a machine without Qt's
# Wayland plugin. That machine is the program's own copy beside a qt.conf
# whose plugin folder holds the X11 plugin alone, as without qt6-wayland.
#   no_display_test.sh EDITOR
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d /tmp/korvane-no-display.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

# The outcome of one start: its status, and its standard error in err.log.
start() {
    local status=0
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
        LANG=C.UTF-8 HOME="$work" XDG_RUNTIME_DIR="$work" "$@" >"$work/out.log" 2>"$work/err.log" || status=$?
    echo "$status"
}

status=$(start "$program")
[ "$status" = 1 ] || fail "no display: status $status: $(cat "$work/err.log")"
grep -q 'korvane-editor: cannot open a window: no display was found' "$work/err.log" ||
    fail "no display: $(cat "$work/err.log")"

# The command line answers without a display: nothing there needs one.
status=$(start "$program" --help)
[ "$status" = 0 ] || fail "--help without a display: status $status: $(cat "$work/err.log")"
head -n 1 "$work/out.log" | grep -qx 'Usage: korvane-editor \[options\] \[file\]' ||
    fail "--help: $(cat "$work/out.log")"
! grep -q -- '--help-all' "$work/out.log" || fail "--help points to a help it does not give"
# In German, on a system whose German locale is made for the test: the
# program's own words and Qt's around them.
mkdir -p "$work/locales"
localedef -c -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null || true
status=$(start LOCPATH="$work/locales" LANG=de_DE.UTF-8 "$program" --help)
[ "$status" = 0 ] || fail "--help in German: status $status: $(cat "$work/err.log")"
head -n 1 "$work/out.log" | grep -qx 'Aufruf: korvane-editor \[Optionen\] \[Datei\]' ||
    fail "--help in German: $(cat "$work/out.log")"
grep -q '^Bearbeitet die Bohnen und die Lebenspunkte' "$work/out.log" ||
    fail "--help in German: $(cat "$work/out.log")"
grep -q 'Zeigt die Versionsinformationen an' "$work/out.log" ||
    fail "--help in German: $(cat "$work/out.log")"
status=$(start LOCPATH="$work/locales" LANG=de_DE.UTF-8 "$program")
grep -q 'korvane-editor: kann kein Fenster öffnen: Es wurde keine Anzeige gefunden' \
    "$work/err.log" || fail "no display, in German: $(cat "$work/err.log")"
status=$(start "$program" --version)
[ "$status" = 0 ] || fail "--version without a display: status $status"
grep -qx 'korvane-editor 1.00' "$work/out.log" || fail "--version: $(cat "$work/out.log")"
status=$(start "$program" --bogus)
[ "$status" = 2 ] || fail "a usage error without a display: status $status"
grep -q "Unknown option 'bogus'" "$work/err.log" || fail "--bogus: $(cat "$work/err.log")"
[ ! -s "$work/out.log" ] || fail "a usage error printed on standard output"

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null ||
    echo "/usr/lib/$(gcc -print-multiarch)/qt6/plugins")
[ -f "$plugins/platforms/libqxcb.so" ] || fail "no X11 plugin in $plugins"
mkdir -p "$work/app/plugins/platforms"
cp "$program" "$work/app/"
ln -s "$plugins/platforms/libqxcb.so" "$work/app/plugins/platforms/"
printf '[Paths]\nPlugins=plugins\n' >"$work/app/qt.conf"
status=$(start WAYLAND_DISPLAY=wayland-korvane-none XDG_SESSION_TYPE=wayland \
    "$work/app/$(basename "$program")")
[ "$status" = 1 ] || fail "Wayland without its plugin: status $status: $(cat "$work/err.log")"
grep -q 'Install the package qt6-wayland' "$work/err.log" ||
    fail "Wayland without its plugin: $(cat "$work/err.log")"
echo PASS
