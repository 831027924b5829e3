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

cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(korvane_installed_files bin)" ] || fail "installed files differ:
$installed"
korvane_check_installed_files "$prefix" bin "$version" || fail "the installed files"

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
