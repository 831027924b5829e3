#!/usr/bin/env bash
# Installs the editor into a temporary prefix and checks what lands there:
# the program starts and shows its window, the desktop entry and the
# AppStream metadata validate, the icons have their sizes and transparency,
# and the licence, changelog and manual page are where Debian keeps them.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
here=$(dirname "$0")
. "$here/../../scripts/x-session.sh"
. "$here/installed_files.sh"
korvane_start_x korvane-install-test 800x600x24
prefix="$korvane_work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null 2>"$korvane_work/install.log" ||
    fail "cmake --install: $(cat "$korvane_work/install.log")"
# Beside the installed files, the prefix's MIME and desktop-entry caches,
# which the install brings up to date.
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
    grep -v -E '^share/mime/[^p]|^share/applications/mimeinfo.cache$')
[ "$installed" = "$(korvane_installed_files bin)" ] || fail "installed files differ:
$installed"
korvane_check_installed_files "$prefix" bin "$version" || fail "the installed files"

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

"$prefix/bin/korvane-editor" >"$korvane_work/editor.log" 2>&1 &
korvane_pids+=($!)
for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Korvane - Quellmark$' >/dev/null 2>&1 && break
    kill -0 "${korvane_pids[-1]}" 2>/dev/null || fail "the installed editor ended: $(cat "$korvane_work/editor.log")"
    sleep 0.1
done
xdotool search --onlyvisible --name '^Korvane - Quellmark$' >/dev/null ||
    fail "the installed editor showed no window"
echo PASS
