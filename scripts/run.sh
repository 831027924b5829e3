#!/usr/bin/env bash
# Builds the editor and starts it. Installs what it needs first. The build
# holds all that `cmake --install build-app` installs.
#   scripts/run.sh [--no-start]    builds into build-app (or $KORVANE_APP_BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES
build=${KORVANE_APP_BUILD:-build-app}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKORVANE_BUILD_BENCH=OFF
cmake --build "$build" --parallel
[ "${1:-}" = --no-start ] && exit 0
exec "$build/ui/korvane-editor"
