# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the Windows tests: finds Wine, starts a private session for
# it, and ends and removes the tests' private Wine prefixes.
korvane_windows_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$korvane_windows_tests/../../scripts/shell_helpers.sh"

# Debian's wine64 keeps its program outside PATH unless "wine" is installed.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
korvane_wine_tmpdir=yes  # until korvane_need_wine finds otherwise (below)
# Where Wine is missing the test is skipped (exit code 77).
korvane_need_wine() {
    [ -x "$wine" ] || skip "Wine is not installed (Debian's wine64)"
    korvane_find_wine_tmpdir
}

# Debian's Wine makes its server's folder under TMPDIR and notes the folder
# in the prefix. Debian 12's (Wine 8) lets the tests give each prefix a
# TMPDIR of its own; the server of Debian 13's (Wine 10) aborts ("free():
# invalid pointer") whenever TMPDIR is set, and then must run without one.
# Found out once, from a server asked to stop in an empty prefix, which
# stops at once where TMPDIR is fine: korvane_wine_tmpdir is yes or empty,
# and without it TMPDIR is dropped from the tests' environment.
korvane_find_wine_tmpdir() {
    local probe status=0
    probe=$(mktemp -d /tmp/korvane-wine-probe.XXXXXX)
    mkdir "$probe/prefix" "$probe/tmp"
    env -i PATH=/usr/bin:/bin WINEPREFIX="$probe/prefix" TMPDIR="$probe/tmp" \
        "$wineserver" -k >/dev/null 2>&1 || status=$?
    rm -rf "$probe"
    korvane_wine_tmpdir=yes
    if [ "$status" -ge 128 ]; then
        korvane_wine_tmpdir=
        unset TMPDIR
        echo "This Wine's server does not run with TMPDIR set: the tests leave it unset"
    fi
}

# A prefix removed while its server runs loses files under the server's
# hands, which then fails ("Directory not empty") or leaves files behind.
# The server runs as the user who ran the programs and keeps its socket
# under their TMPDIR: RUN_AS (a command such as setpriv's, with env TMPDIR=,
# or nothing) reaches it as that user.
korvane_remove_wine_prefix() {  # FOLDER WINEPREFIX [RUN_AS...]
    local folder=$1 prefix=$2 no_tmpdir=()
    shift 2
    [ -n "$korvane_wine_tmpdir" ] || no_tmpdir=(-u TMPDIR)
    "$@" env ${no_tmpdir[@]+"${no_tmpdir[@]}"} WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    "$@" env ${no_tmpdir[@]+"${no_tmpdir[@]}"} WINEPREFIX="$prefix" "$wineserver" -w 2>/dev/null || true
    # The server's last writes may still be landing as -w returns.
    retry 100 rm -rf "$folder" 2>/dev/null || rm -rf "$folder"
}

# korvane_start_wine_session NAME: a private X server with a window manager
# that leaves Alt+F4 to Wine, as Windows leaves it to the program
# (scripts/x-session.sh; its folder is $work), the xdotool helpers, and a
# Wine prefix in that folder on no menu entries, no Mono and no Gecko,
# made by its first start; all of it ends with the test.
korvane_start_wine_session() {
    . "$korvane_windows_tests/../../scripts/x-session.sh"
    korvane_start_x "$1" 1024x768x24 wm-windows
    work=$korvane_work
    . "$korvane_windows_tests/../window/window_driving.sh"
    export WINEPREFIX="$work/wine" WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    trap 'korvane_remove_wine_prefix "$WINEPREFIX" "$WINEPREFIX"; korvane_stop_x' EXIT
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1
    "$wineserver" -w
}
