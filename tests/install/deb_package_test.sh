#!/usr/bin/env bash
# Builds the Debian package and checks its version, its dependencies (found
# from the binary) and its files.
#   deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
out=$(mktemp -d /tmp/korvane-deb-test.XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$out/cpack.log")"
deb="$out/korvane-editor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package: $(ls "$out")"

[ "$(dpkg-deb -f "$deb" Package)" = korvane-editor ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    grep -q "\b$library (>=" <<<"$depends" || fail "$library missing from Depends: $depends"
done

id=org.example.KorvaneEditor
expected="./usr/bin/korvane-editor
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/metainfo/$id.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "$expected" ] || fail "package files differ:
$files"
echo PASS
