#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Drives the Windows program from its zip under Wine, in a private X
# session with a window manager, as a Windows user would: the window with
# its title and fixed size, the menus' access keys, Load with a path typed
# into the Open dialog, edits under the field rules, Save changing exactly
# the five bytes, a short file refused, the About window (off the task bar,
# the foreground window once the main window has closed, in a Wine desktop
# of its own), and the close box writing nothing; a file named on the
# command line; and no key of Qt's left in the registry. Skipped (exit
# code 77) where Wine is missing.
#   wine_window_test.sh ZIP
set -euo pipefail
zip=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine.sh"
korvane_need_wine

korvane_start_wine_session korvane-wine-window

(cd "$work" && unzip -q "$zip")
exe=$(find "$work" -name korvane-editor.exe | head -n 1)
[ -n "$exe" ] || fail "no korvane-editor.exe in $zip"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# open_file FILE: File > Load, and FILE typed over the name that the Open
# dialog offers (the one chosen last), as a Windows path.
open_file() {
    menu l
    wait_for has_window "Open a Korvane - Quellmark .zs\\* file" || fail "no Open dialog"
    sleep 1
    keys End shift+Home
    type_text "$(windows_path "$1")"
    keys Return
}

run_exe() { cd "$(dirname "$exe")" && exec "$wine" "$exe" "$@"; }

# What the Windows side says of a window's style.
probe="$work/window_style_probe.exe"
x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -municode -o "$probe" "$here/window_style_probe.c" ||
    fail "the window style probe did not build"

state="$work/saves/state.zs1"
mkdir -p "$work/saves"
make_save_state "$state"
cp "$state" "$work/original"
head -c 1000 /dev/urandom >"$work/saves/short.zs1"

step "the main window with its exact title and a size that can't be changed"
start_editor run_exe
[ "$(xdotool getwindowname "$main_window")" = "$title_only" ] ||
    fail "title is '$(xdotool getwindowname "$main_window")'"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
size="${WIDTH}x$HEIGHT"
xdotool windowsize --sync "$main_window" 600 400 2>/dev/null || true
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main_window")"
[ "${WIDTH}x$HEIGHT" = "$size" ] || fail "the window was resized from $size to ${WIDTH}x$HEIGHT"

step "a file too short to be a save state is refused, and nothing is enabled"
open_file "$work/saves/short.zs1"
two_windows() { [ "$(windows_named "$main_title")" -ge 2 ]; }
wait_for two_windows || fail "no message for the short file"
keys Return
one_window() { [ "$(windows_named "$main_title")" = 1 ]; }
wait_for one_window || fail "the message stayed open"
[ "$(stat -c %s "$work/saves/short.zs1")" = 1000 ] || fail "the short file was changed"

step "File > Load with the path typed into the Open dialog, edits, File > Save"
xdotool windowactivate --sync "$main_window"
open_file "$state"
wait_for no_window "Open a Korvane - Quellmark .zs\\* file" || fail "the Open dialog stayed open"
# Under openbox, Wine leaves no window active when the dialog has closed;
# a user clicks the window, and so does the test.
xdotool windowactivate --sync "$main_window"
sleep 0.5
type_the_fields
menu s
check_the_saved_fields "$state" "$work/original"

step "Help > About opens the About window, and Enter closes it, and so does Alt+F4"
menu Right Return
wait_for has_window "Form1" || fail "no About window"
keys Return
wait_for no_window "Form1" || fail "Enter did not close the About window"
menu Right Return
wait_for has_window "Form1" || fail "no About window"
keys alt+F4
wait_for no_window "Form1" || fail "Alt+F4 did not close the About window"
kill -0 "$editor_pid" 2>/dev/null || fail "Alt+F4 on the About window ended the program"

step "an unsaved edit, then the close box (Alt+F4): nothing is written, nothing asked"
cp "$state" "$work/saved"
xdotool windowactivate --sync "$main_window"
keys ctrl+a
type_text "7"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"
cmp -s "$state" "$work/saved" || fail "closing the window changed the file"

step "the About window has no task-bar button and outlives the main window"
start_editor run_exe
menu Right Return
wait_for has_window "Form1" || fail "no About window"
about=$(window_named "Form1")
# A tool window, which the task bar of Windows leaves off; Wine maps it
# unmanaged or asks the window manager to skip it, so that no task bar on
# X11 lists it either.
style=$("$wine" "$probe" Form1 | tr -d '\r') || fail "the probe found no About window"
[[ "$style" == *tool* && "$style" != *app* ]] ||
    fail "the About window is no tool window for Windows: '$style'"
client_list=$(xprop -root _NET_CLIENT_LIST)
if [[ "$client_list" == *"$(printf '0x%x' "$about")"* ]]; then
    states=$(xprop -id "$about" _NET_WM_STATE)
    [[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
        fail "the About window would stand in the task bar: $states"
fi
xdotool windowactivate --sync "$main_window"
keys alt+F4
wait_for no_window "$main_title" || fail "the main window did not close"
sleep 1
kill -0 "$editor_pid" 2>/dev/null || fail "the program ended with the About window open"
# Who has the keyboard now is left to a race under X11 (see the next step):
# a user clicks the window until it has it, and so does the test; its Exit
# button has the focus.
about_is_active() { [[ "$("$wine" "$probe" Form1)" == *foreground* ]]; }
click_about() {
    xdotool windowactivate "$about" 2>/dev/null || xdotool windowfocus "$about" 2>/dev/null || true
    sleep 0.3
    about_is_active
}
wait_for click_about || fail "the About window never took the keyboard"
keys Return
wait_for process_ended "$editor_pid" || fail "Enter did not reach the About window's Exit button"

step "in a Wine desktop of its own, as on Windows: the About window is the foreground window once the main window has closed"
# Wine maps the About window outside the X11 window manager until it is
# activated, and then maps it anew for the manager: as the main window
# closes, while the manager hands the keyboard on. Whichever of the two
# comes last decides; on a busy machine the manager often did, and Wine,
# seeing its foreground window lose the X11 focus to no window of its own,
# gave the foreground to the desktop. Windows has no such manager; in a
# Wine desktop of its own (one X11 window) neither has Wine, and Windows'
# rules alone decide who has the keyboard.
desktop_key='HKCU\Software\Wine\Explorer'
"$wine" reg add "$desktop_key" /v Desktop /d Default /f >/dev/null 2>&1
"$wine" reg add "$desktop_key\Desktops" /v Default /d 800x600 /f >/dev/null 2>&1
"$wineserver" -w
finds() { "$wine" "$probe" "$1" >/dev/null 2>&1; }
gone() { ! finds "$1"; }
(cd "$(dirname "$exe")" && exec "$wine" "$exe") >"$work/editor.log" 2>&1 &
editor_pid=$!
korvane_pids+=("$editor_pid")
wait_for finds "$title_only" || fail "no main window in the Wine desktop"
wait_for has_window "(.* - )?Wine desktop" || fail "no X11 window of the Wine desktop"
xdotool windowactivate --sync "$(window_named "(.* - )?Wine desktop")"
menu Right Return
wait_for finds Form1 || fail "no About window in the Wine desktop"
wait_for about_is_active || fail "the About window did not open as the foreground window"
# The main window clicked, then closed.
"$wine" "$probe" --activate "$title_only" || fail "the main window could not be activated"
keys alt+F4
wait_for gone "$title_only" || fail "Alt+F4 did not close the main window"
about_is_active || fail "the About window is not the foreground window once the main window has closed"
keys Return
wait_for process_ended "$editor_pid" || fail "Enter did not reach the About window's Exit button"
"$wine" reg delete "$desktop_key" /v Desktop /f >/dev/null 2>&1
"$wineserver" -w

step "a file named on the command line, its name beyond ASCII, is loaded and saved in place"
named="$work/saves/Spielstand äöü セーブ.zs1"
make_save_state "$named"
cp "$named" "$work/named-original"
# Behind one of Qt's options, which Qt takes out of argv: the name that it
# leaves is read from the wide command line, where argv holds "?" for
# what the ANSI code page lacks.
start_editor run_exe -platform windows "$(windows_path "$named")"
sleep 1
type_the_fields
menu s
check_the_saved_fields "$named" "$work/named-original"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"

step "in German, on a German locale made for the test: the menus and the Open dialog"
mkdir -p "$work/locales"
localedef -c -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null || true
run_exe_in_german() {
    cd "$(dirname "$exe")" && LOCPATH="$work/locales" LANG=de_DE.UTF-8 exec "$wine" "$exe"
}
start_editor run_exe_in_german
# Datei > Laden, by the German access keys.
keys alt+d
sleep 0.5
keys l
wait_for has_window "Speicherstand von Korvane - Quellmark .*ffnen .*zs.*" || fail "no Open dialog with the German title"
keys Escape
wait_for no_window "Speicherstand von Korvane - Quellmark .*ffnen .*zs.*" || fail "the Open dialog stayed open"
# Cancelled before any file: the message, its title the game's name.
sleep 1
keys Return
sleep 1
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor in German did not end"

step "the user's registry holds no key of the program's or of Qt's"
# Wine writes the registry out when its server ends.
"$wineserver" -w
keys_of_program=$(grep -i -E '^\[Software\\\\(QtProject|Korvane|org\.example)' "$WINEPREFIX/user.reg" || true)
[ -z "$keys_of_program" ] || fail "keys written into HKEY_CURRENT_USER: $keys_of_program"
echo PASS
