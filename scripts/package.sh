#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would: a Release build with
# Debian's hardening flags (dpkg-buildflags), stripped, its dependencies
# read off the binary; the same package from every build of one commit.
# Installs what it needs first.
#   scripts/package.sh [BUILD_DIR]    writes BUILD_DIR/korvane-editor_VERSION_ARCH.deb
#                                     (BUILD_DIR is build-deb unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES $KORVANE_PACKAGE_PACKAGES
build=${1:-build-deb}
. scripts/shell_helpers.sh

# The times in the package are the last commit's, so that two builds of
# one commit give the same package.
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH

# Fortify, stack protector, read-only relocations and immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package -B "$build" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) \
${KORVANE_EXTRA_CXXFLAGS:-}" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" --parallel
(cd "$build" && cpack -G DEB)
