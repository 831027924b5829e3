#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the editor, its tests and benchmarks, and runs every test (the
# real-window test starts its own X server). Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES $KORVANE_TEST_PACKAGES

cmake --preset tests
cmake --build --preset tests --parallel
ctest --preset tests --parallel "$(nproc)"
