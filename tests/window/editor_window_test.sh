#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Drives the built editor in a real X server, with a window manager, as a
# user would: the keyboard opens File > Load, a path is typed into the Open
# dialog, the fields are typed into, File > Save writes, and the close box
# writes nothing. Then the About window's lifecycle: it keeps the program
# running after the main window has closed, and File > Exit ends everything.
set -euo pipefail
editor=$(realpath "$1")

. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-window-test 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/window_driving.sh"

state="$work/saves/state.zs1"
mkdir -p "$work/saves"
make_save_state "$state"
cp "$state" "$work/original"

step "the main window starts with its exact title, fixed size and no minimise or maximise box"
start_editor "$editor"
[ "$(xdotool getwindowname "$main_window")" = "$title_only" ] ||
    fail "title is '$(xdotool getwindowname "$main_window")'"
hints=$(xprop -id "$main_window" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")
max=$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")
[[ -n $min && $min == "$max" ]] || fail "the window can be resized: $hints"
# _MOTIF_WM_HINTS: flags, functions, decorations; 0x20 minimise, 0x40 maximise.
decorations=$(xprop -id "$main_window" _MOTIF_WM_HINTS | awk -F', ' '{print $3}')
(( (decorations & 0x60) == 0 )) || fail "minimise or maximise box asked for: $decorations"

step "the window's class is the one that the desktop entry names"
entry="$(dirname "$0")/../../packaging/org.example.KorvaneEditor.desktop"
wm_class=$(xprop -id "$main_window" WM_CLASS | sed 's/.*= //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ "$wm_class" == *", \"$startup_class\"" ]] ||
    fail "WM_CLASS is $wm_class, the desktop entry says $startup_class"

step "File > Load with the keyboard, the path typed into the Open dialog"
menu l
wait_for has_window "Open a Korvane - Quellmark .zs\\* file" || fail "no Open dialog"
sleep 0.5
open_in_dialog "Open a Korvane - Quellmark .zs\\* file" "$state"

step "typing into the fields, then File > Save"
type_the_fields
menu s
check_the_saved_fields "$state" "$work/original"

step "an unsaved edit, then the close box (Alt+F4): nothing is written, nothing asked"
cp "$state" "$work/saved"
keys ctrl+a
type_text "7"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"
cmp -s "$state" "$work/saved" || fail "closing the window changed the file"

step "Help > About comes up active: Enter closes it at once, and again when shown twice"
start_editor "$editor"
for round in 1 2; do
    menu Right Return
    wait_for has_window "Form1" || fail "no About window"
    about=$(window_named "Form1")
    if [ "$round" = 2 ]; then
        # Open already, behind the main window: Help > About brings it back.
        xdotool windowactivate --sync "$main_window"
        menu Right Return
    fi
    wait_for is_active "$about" || fail "the About window is not the active window (round $round)"
    keys Return
    wait_for no_window "Form1" || fail "Enter did not close the About window (round $round)"
done

step "Help > About, then closing the main window leaves the About window and the program"
xdotool windowactivate --sync "$main_window"
menu Right Return
wait_for has_window "Form1" || fail "no About window"
about=$(window_named "Form1")
eval "$(xdotool getwindowgeometry --shell "$about")"
[[ $WIDTH == 312 && $HEIGHT == 216 ]] || fail "About window is ${WIDTH}x$HEIGHT"
[[ $X == $(((1024 - 312) / 2)) && $Y == $(((768 - 216) / 2)) ]] ||
    fail "About window is not centred: $X,$Y"
# No title bar, no task-bar button (a utility window), and no owner window.
about_decorations=$(xprop -id "$about" _MOTIF_WM_HINTS | awk -F', ' '{print $3}')
[ "$((about_decorations))" = 0 ] || fail "the About window is decorated: $about_decorations"
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY ||
    fail "the About window is no utility window"
states=$(xprop -id "$about" _NET_WM_STATE)
[[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* && "$states" == *_NET_WM_STATE_SKIP_PAGER* ]] ||
    fail "the About window would stand in task bars and pagers: $states"
owner=$(xprop -id "$about" WM_TRANSIENT_FOR | awk '{print $NF}')
[ "$((owner))" != "$((main_window))" ] || fail "the About window is owned by the main window"
xdotool windowactivate --sync "$main_window"
keys alt+F4
wait_for no_window "$main_title" || fail "the main window did not close"
sleep 1
kill -0 "$editor_pid" 2>/dev/null || fail "the program ended with the About window open"
has_window "Form1" || fail "the About window closed with the main window"

step "the About window is then the active window, and Enter on its Exit button ends the program"
wait_for is_active "$about" || fail "the About window did not become the active window"
keys Return
wait_for process_ended "$editor_pid" || fail "the program kept running after its last window"

step "File > Exit, reached with F10, ends everything at once, the About window included"
start_editor "$editor"
menu Right Return
wait_for has_window "Form1" || fail "no About window"
xdotool windowactivate --sync "$main_window"
keys F10
sleep 0.5
keys x
wait_for process_ended "$editor_pid" || fail "File > Exit did not end the program"

step "--help, --version and wrong arguments answer on the terminal and show no window"
expect_output() {  # STATUS STREAM TEXT ARGUMENTS...: end at once with STATUS, TEXT on STREAM
    local status=$1 stream=$2 text=$3 got=0
    shift 3
    timeout 20 "$editor" "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$status" ] || fail "'$*' ended with status $got: $(cat "$work/out" "$work/err")"
    grep -qF -- "$text" "$work/$stream" || fail "'$*' printed no '$text' on $stream: $(cat "$work/$stream")"
    no_window "$main_title" || fail "'$*' left a window"
}
expect_output 0 out "Usage: " --help
expect_output 0 out "korvane-editor 1.00" --version
expect_output 2 err "one save state at a time" "$state" "$state"
expect_output 2 err "Unknown option 'bogus'" --bogus "$state"
[ ! -s "$work/out" ] || fail "a usage error printed on standard output: $(cat "$work/out")"
# A word of one dash is Qt's to take first: one that Qt leaves is unknown.
expect_output 2 err "Unknown option 'bogus'" -bogus "$state"

step "a file named on the command line is loaded and saved in place"
named="$work/saves/named state.zs1"
make_save_state "$named"
cp "$named" "$work/named-original"
start_editor "$editor" "$named"
sleep 0.5
type_the_fields
menu s
check_the_saved_fields "$named" "$work/named-original"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"

step "a missing file named on the command line is told and not created"
# Qt takes its own options and their values: "xcb" and "Fusion" are no
# second and third file.
start_editor "$editor" -platform xcb -style Fusion "$work/saves/missing.zs1"
two_windows() { [ "$(windows_named "$main_title")" -ge 2 ]; }
wait_for two_windows || fail "no message for the missing file"
keys Return
one_window() { [ "$(windows_named "$main_title")" = 1 ]; }
wait_for one_window || fail "the message stayed open"
[ ! -e "$work/saves/missing.zs1" ] || fail "the missing file was created"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"

step "a relative name, started in a folder that was removed, is told and not looked up at /"
# Taken from "/", the name would lead to the save state.
mkdir "$work/gone"
# shellcheck disable=SC2016  # the inner shell expands them
start_editor bash -c 'cd "$1" && rmdir "$1" && exec "$2" "$3"' - \
    "$work/gone" "$editor" "${state#/}"
wait_for two_windows || fail "no message for the relative name"
keys Return
wait_for one_window || fail "the message stayed open"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"

step "the whole journey wrote no file but the save state"
# Not even the history of Qt's file dialog, which Qt programs share. Caches
# of the libraries (fontconfig's) and openbox's log go to XDG_CACHE_HOME,
# outside HOME.
written=$(cd "$HOME" && find . ! -type d | sort | tr '\n' ' ')
[ -z "$written" ] || fail "files written under HOME: $written"
echo "PASS"
