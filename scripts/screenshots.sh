#!/usr/bin/env bash
# Takes the README's pictures of the main window and the About window under
# Xvfb with a window manager: docs/main-window.png, docs/about-window.png.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
korvane_ensure_packages xvfb xdotool openbox imagemagick
editor=$(realpath "${1:-build}/ui/korvane-editor")

work=$(mktemp -d /tmp/korvane-shots.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

"$editor" &
pids+=($!)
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
