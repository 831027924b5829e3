#!/usr/bin/env bash
# Builds the editor, its tests and benchmarks, and runs every test (the
# real-window test starts its own X server). Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES $KORVANE_TEST_PACKAGES

cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DKORVANE_BUILD_UI=ON -DKORVANE_BUILD_BENCH=ON
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
