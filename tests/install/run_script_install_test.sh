#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The README's install line after the README's first command: the build of
# scripts/run.sh holds everything that `cmake --install` installs.
#   run_script_install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/installed_files.sh"
. "$here/../../scripts/shell_helpers.sh"
work="$build/run-script-install"
rm -rf "$work" && mkdir -p "$work"

KORVANE_APP_BUILD="$work/build-app" bash "$here/../../scripts/run.sh" --no-start \
    >"$work/run.log" 2>&1 || fail "scripts/run.sh --no-start: $(tail -n 30 "$work/run.log")"
cmake --install "$work/build-app" --strip --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install after scripts/run.sh: $(cat "$work/install.log")"
installed=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort |
    grep -v -E '^share/mime/[^p]|^share/applications/mimeinfo.cache$')
[ "$installed" = "$(korvane_installed_files bin)" ] || fail "installed files differ:
$installed"
korvane_check_installed_files "$work/prefix" bin "$version" "$work/prefix/bin/korvane-editor" \
    "\"$work/prefix/bin/korvane-editor\"" || fail "the installed files"
rm -rf "$work"
echo PASS
