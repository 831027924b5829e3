#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the main window and the About window under
# Xvfb with a window manager: docs/main-window.png, docs/about-window.png.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
korvane_ensure_packages xvfb xdotool openbox imagemagick
editor=$(realpath "${1:-build}/ui/korvane-editor")

. scripts/x-session.sh
korvane_start_x korvane-shots 640x480x24 wm

"$editor" &
korvane_pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^Korvane - Quellmark$' | head -n 1)
xdotool windowactivate --sync "$main"
sleep 0.5
# The whole frame, title bar included: the window manager's parent window.
frame=$(xwininfo -id "$main" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
import -window "$frame" docs/main-window.png
xdotool key --clearmodifiers alt+f Right Return
about=$(xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
sleep 0.5
import -window "$about" docs/about-window.png
echo "wrote docs/main-window.png and docs/about-window.png"
