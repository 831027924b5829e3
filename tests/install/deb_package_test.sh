#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as scripts/package.sh does (a hardened Release
# build, which also shows that Release builds have no warning) and checks
# its fields, its dependencies (found from the binary), its files, their
# times (the last commit's, so that every build of one commit gives the
# same package), and, where lintian is installed, that lintian finds no
# error and no warning.
#   deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installed_files.sh"
out=$(mktemp -d /tmp/korvane-deb-test.XXXXXX)
trap 'rm -rf "$out"' EXIT
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

KORVANE_EXTRA_CXXFLAGS=-Werror "$here/../../scripts/package.sh" "$build/deb" >"$out/package.log" 2>&1 ||
    fail "scripts/package.sh: $(cat "$out/package.log")"
! grep -q 'warning:' "$out/package.log" || fail "the Release build warns: $(grep warning: "$out/package.log")"
deb="$build/deb/korvane-editor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package: $(ls "$build/deb")"

[ "$(dpkg-deb -f "$deb" Package)" = korvane-editor ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
# Every library that the packaged program loads comes with a package in
# Depends (at a least version, where the library's symbols ask for one):
# the package that holds the library here, as dpkg-shlibdeps finds it
# (Debian 12 calls Qt Core's libqt6core6, Debian 13 libqt6core6t64).
dpkg-deb -x "$deb" "$out/root"
needed=$(objdump -p "$out/root/usr/bin/korvane-editor" | awk '$1 == "NEEDED" {print $2}')
grep -qx libQt6Widgets.so.6 <<<"$needed" || fail "the program loads no Qt Widgets: $needed"
multiarch=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
for library in $needed; do
    package=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | sed -n '1s/:.*//p')
    [ -n "$package" ] || fail "no installed package holds $library"
    [[ ", $depends," == *", $package (>= "* || ", $depends," == *", $package,"* ]] ||
        fail "$package ($library) missing from Depends: $depends"
done
for package in hicolor-icon-theme fonts-liberation2 qt6-wayland; do
    grep -qE "(^|, )$package(,|$| )" <<<"$depends" || fail "$package missing from Depends: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$files" = "$(korvane_installed_files bin)" ] || fail "package files differ:
$files"
epoch=$(cd "$here/../.." && source_date_epoch)
times=$(TZ=UTC dpkg-deb -c "$deb" | awk '{print $4, $5}' | sort -u)
[ "$times" = "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')" ] ||
    fail "the package's files carry other times than the commit's: $times"
korvane_check_installed_files "$out/root/usr" bin "$version" || fail "the packaged files"

if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$out/lintian.log")"
    ! grep -E '^[EW]: ' "$out/lintian.log" || fail "lintian: $(cat "$out/lintian.log")"
else
    echo "lintian is not installed: the package was not checked with it"
fi
echo PASS
