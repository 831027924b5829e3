#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Installs the editor into a temporary prefix that is on no PATH and checks
# what lands there: the desktop entry and the AppStream metadata validate
# and are translated, the icons have their sizes and transparency, the
# licence, changelog and manual page are where Debian keeps them, the
# desktop types save states by their content and names the type in each
# language, and the entry starts the program on a file.
#   prefix_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
here=$(dirname "$0")
. "$here/../../scripts/x-session.sh"
. "$here/installed_files.sh"
. "$here/../window/window_driving.sh"
korvane_start_x korvane-install-test 800x600x24 wm
# A prefix that is on no PATH, with a blank in its name, which the desktop
# entry must quote.
prefix="$korvane_work/my prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null 2>"$korvane_work/install.log" ||
    fail "cmake --install: $(cat "$korvane_work/install.log")"
# Beside the installed files, the prefix's MIME and desktop-entry caches,
# which the install brings up to date.
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
    grep -v -E '^share/mime/[^p]|^share/applications/mimeinfo.cache$')
[ "$installed" = "$(korvane_installed_files bin)" ] || fail "installed files differ:
$installed"
korvane_check_installed_files "$prefix" bin "$version" "$prefix/bin/korvane-editor" \
    "\"$prefix/bin/korvane-editor\"" || fail "the installed files"

# The desktop tells a save state from a Zstandard archive of the same name
# by its first bytes, through the prefix's own MIME database.
[ -f "$prefix/share/mime/mime.cache" ] || fail "the install made no MIME database"
grep -qx "$KORVANE_MIME_TYPE=$KORVANE_ID.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the desktop-entry cache: $(cat "$prefix/share/applications/mimeinfo.cache")"
types="$korvane_work/types"
mkdir -p "$types"
printf 'ZSNES Save State File V0.6\x1a\x3c' >"$types/state.zst"
head -c 300000 /dev/urandom >>"$types/state.zst"
cp "$types/state.zst" "$types/state.zs1"
head -c 300000 /dev/urandom >"$types/other.zs9"
zstd -q -c "$types/state.zs1" >"$types/packed.zst"
type_of() {
    XDG_DATA_HOME="$korvane_work/no-data" XDG_DATA_DIRS="$prefix/share:/usr/share" \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in state.zst state.zs1 other.zs9 packed.zst; do
    expected=$KORVANE_MIME_TYPE
    [ "$file" = packed.zst ] && expected=application/zstd
    [ "$(type_of "$types/$file")" = "$expected" ] ||
        fail "$file is typed $(type_of "$types/$file"), not $expected"
done

# File managers name the type in the desktop's language, from the prefix's
# MIME database; in English where the program speaks no other.
describe_type() {
    XDG_DATA_HOME="$korvane_work/no-data" XDG_DATA_DIRS="$prefix/share:/usr/share" LANGUAGE=$1 \
        /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
print(Gio.content_type_get_description(sys.argv[1]))' "$KORVANE_MIME_TYPE"
}
english=$(describe_type en)
[ "$english" = "ZSNES save state" ] || fail "the type's English name: $english"
for language in $KORVANE_LANGUAGES; do
    named=$(describe_type "$language")
    if [ -z "$named" ] || [ "$named" = "$english" ]; then
        fail "the type's name in $language: $named"
    fi
done

# Started as a menu starts it, through the installed desktop entry and
# with no PATH to find it on, with a save state to open; its edit is saved
# into that file.
make_save_state "$types/game.zs1"
cp "$types/game.zs1" "$types/original"
env -u PATH /usr/bin/gio launch "$prefix/share/applications/$KORVANE_ID.desktop" \
    "$types/game.zs1" >"$korvane_work/editor.log" 2>&1 ||
    fail "gio launch: $(cat "$korvane_work/editor.log")"
wait_for has_window "$main_title" ||
    fail "the installed editor showed no window: $(cat "$korvane_work/editor.log")"
main_window=$(window_named "$main_title")
korvane_pids+=("$(xdotool getwindowpid "$main_window")")
xdotool windowactivate --sync "$main_window"
sleep 0.5
type_the_fields
menu s
check_the_saved_fields "$types/game.zs1" "$types/original"
echo PASS
