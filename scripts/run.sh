#!/usr/bin/env bash
# Builds the editor and starts it. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES

cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKORVANE_BUILD_BENCH=OFF
cmake --build build-app --parallel --target korvane-editor
exec build-app/ui/korvane-editor
