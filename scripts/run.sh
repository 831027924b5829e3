#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the editor and starts it. Installs what it needs first. The build
# holds all that `cmake --install build-app` installs.
#   scripts/run.sh [--no-start]    builds into build-app (or $KORVANE_APP_BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES
# The app preset's folder, unless another is given.
build=${KORVANE_APP_BUILD:-build-app}

cmake --preset app -B "$build"
cmake --build "$build" --parallel
[ "${1:-}" = --no-start ] && exit 0
exec "$build/ui/korvane-editor"
