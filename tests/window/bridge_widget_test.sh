#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Runs a widget test in a private X session with Qt's accessibility bridge
# on, so that the test sees every accessibility event that Qt sends a
# screen reader; on the offscreen platform Qt sends none.
#   bridge_widget_test.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
program=$(realpath "$1")
shift
. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_start_x korvane-bridge-widget-test 1024x768x24 wm
korvane_start_accessibility_bus
# The test's own handler takes the events, so none reaches the bus.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$@"
