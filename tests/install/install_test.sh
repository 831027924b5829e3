#!/usr/bin/env bash
# Installs the editor into a temporary prefix and checks what lands there:
# the program starts and shows its window, the desktop entry and the
# AppStream metadata validate, and the icons have their sizes.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-install-test 800x600x24
prefix="$korvane_work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.KorvaneEditor
expected="bin/korvane-editor
share/applications/$id.desktop
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
grep -q '^Exec=korvane-editor$' "$prefix/share/applications/$id.desktop" || fail "Exec line"
! grep -q '^MimeType=' "$prefix/share/applications/$id.desktop" || fail "a file type is registered"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not the project's version"

# A PNG's width and height stand big-endian at bytes 16 to 23.
for size in 16 32 48; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    read -r width height < <(od -An -tu1 -j 16 -N 8 "$png" |
        awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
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
