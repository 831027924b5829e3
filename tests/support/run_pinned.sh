#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Runs a widget test on the offscreen platform with the desktop pinned as in
# the X session of the window tests: a home and XDG folders of its own,
# none of the desktop's variables that change sizes, themes or dialogs, so
# that it passes the same on any desktop and never writes into the user's
# home (Qt's file dialog keeps its state there, fontconfig its cache).
#   run_pinned.sh [NAME=VALUE...] PROGRAM [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/../../scripts/x-session.sh"
korvane_work=$(mktemp -d /tmp/korvane-pinned.XXXXXX)
trap korvane_stop_x EXIT
korvane_pin_desktop
env QT_QPA_PLATFORM=offscreen "$@"
