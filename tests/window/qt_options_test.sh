#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The program's copy of Qt's command-line options against the Qt it runs
# on: each option, given to a QApplication, is taken out of argv, on the
# offscreen platform, or under X11 (a private Xvfb) for X11's own. An
# option that a Qt release no longer takes fails here, and is to leave the
# copy, where it would be accepted and then ignored. Windows' own options
# are left to a Windows build.
#   qt_options_test.sh PROBE
set -euo pipefail
probe=$(realpath "$1")
. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-qt-options 640x480x24

# The value that the platform under test accepts without ending the probe.
value_of() {
    case "$1" in
        platform) echo "$2" ;;
        display) echo "$DISPLAY" ;;
        style) echo fusion ;;
        qwindowgeometry | geometry) echo 100x100+0+0 ;;
        *) echo unused ;;
    esac
}

checked=0
while read -r name kind platform; do
    case "$platform" in
        every) qpa=offscreen ;;
        x11) qpa=xcb ;;
        windows) continue ;;
        *) fail "$name: unknown platform $platform" ;;
    esac
    arguments=("-$name")
    [ "$kind" = flag ] || arguments+=("$(value_of "$name" "$qpa")")
    left=$(QT_QPA_PLATFORM=$qpa timeout 60 "$probe" "${arguments[@]}" kept 2>"$korvane_work/err.log") ||
        fail "-$name on $qpa: the probe failed: $(cat "$korvane_work/err.log")"
    [ "$left" = kept ] || fail "-$name on $qpa: Qt left it in argv: $(echo "$left" | tr '\n' ' ')"
    checked=$((checked + 1))
done < <("$probe" --list)
[ "$checked" -gt 0 ] || fail "the probe listed no option"
echo PASS
