#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Resident memory of one editor process over many cycles of what a user
# does in a long session, on the real window (Xvfb, openbox, xdotool):
#   about  Help > About opened, and closed with Enter
#   load   File > Load through the Open dialog, three states in two
#          folders in turn
#   save   a value typed into Beans, then File > Save
#   mixed  Load, the edit and Save each cycle, About every tenth
# Each step runs in a fresh process: WARM-UP cycles first (Qt's caches,
# the dialog's first model, the fonts), then CYCLES more, with the
# resident memory read from /proc after every cycle. Prints the growth per
# 100 cycles after the warm-up, from first to last and as the slope of a
# least-squares line. It measures only; it never fails on the figures.
#   bench/memory_bench.sh [BUILD_DIR] [CYCLES] [STEP...]
set -euo pipefail
build=$(realpath "${1:-build}")
cycles=${2:-100}
shift $(($# > 2 ? 2 : $#))
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(about load save mixed)
warm_up=${KORVANE_WARM_UP:-20}
editor="$build/ui/korvane-editor"
[ -x "$editor" ] || { echo "not built: $editor" >&2; exit 1; }

. "$(dirname "$0")/../scripts/x-session.sh"
korvane_start_x korvane-memory 1024x768x24 wm
work=$korvane_work
. "$(dirname "$0")/../tests/window/window_driving.sh"

# Faster than the tests' keys: each step below waits for what it caused.
quick_keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
quick_menu() { quick_keys alt+f; sleep 0.15; quick_keys "$@"; }
dialog="Open a Korvane - Quellmark .zs\\* file"

mkdir -p "$work/a" "$work/b"
states=("$work/a/one.zs1" "$work/a/two.zs1" "$work/b/three.zs1")
for state in "${states[@]}"; do make_save_state "$state"; done

resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$editor_pid/status"; }
about_cycle() {
    quick_menu Right Return
    wait_for has_window Form1 || fail "no About window"
    # shellcheck disable=SC2317  # called by wait_for
    about_active() { [ "$(xdotool getactivewindow)" = "$(window_named Form1)" ]; }
    wait_for about_active || fail "the About window is not active"
    quick_keys Return
    wait_for no_window Form1 || fail "Enter did not close the About window"
}
load_cycle() {  # CYCLE
    quick_menu l
    wait_for has_window "$dialog" || fail "no Open dialog"
    # shellcheck disable=SC2317  # called by wait_for
    dialog_active() { [ "$(xdotool getactivewindow)" = "$(window_named "$dialog")" ]; }
    wait_for dialog_active || fail "the Open dialog is not active"
    sleep 0.1
    quick_keys ctrl+a
    xdotool type --clearmodifiers --delay 8 "${states[$(($1 % 3))]}"
    quick_keys Return
    wait_for no_window "$dialog" || fail "the Open dialog stayed open"
    loaded=${states[$(($1 % 3))]}
}
save_cycle() {  # CYCLE
    # Beans, clicked into; a value of its own each cycle, so that the file
    # shows that this Save has happened.
    local value=$((100 + $1 % 100))
    xdotool mousemove --window "$main_window" "$beans_x" "$beans_y" click 1
    sleep 0.1
    quick_keys ctrl+a
    xdotool type --clearmodifiers --delay 10 "$value"
    quick_menu s
    # shellcheck disable=SC2317  # called by wait_for
    saved() { [ "$(bytes_at "$loaded" 10000 1)" = "$(printf %02x "$value")" ]; }
    wait_for saved || fail "Save did not write Beans $value into $loaded"
}
mixed_cycle() {  # CYCLE
    load_cycle "$1"
    save_cycle "$1"
    if (($1 % 10 == 0)); then about_cycle; fi
}

# growth FILE: "first-to-last slope" in KiB per 100 cycles, from lines
# "cycle kib".
growth() {
    awk 'NR == 1 {first = $2} {n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2; last = $2}
         END {slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)
              printf "%.1f %.1f\n", (last - first) * 100 / (n - 1), slope * 100}' "$1"
}

printf '%-6s %8s %10s %10s %16s %16s\n' step cycles "start KiB" "end KiB" \
    "first-last/100" "slope/100"
for step in "${steps[@]}"; do
    start_editor "$editor" "${states[0]}"
    loaded=${states[0]}
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    # The Beans box: twips (120 + 2160, 360) in the client area of 91
    # pixels below the menu bar, 41 x 19 pixels.
    beans_x=$(((120 + 2160) / 15 + 20))
    beans_y=$((HEIGHT - 91 + 360 / 15 + 9))
    samples="$work/$step.txt"
    : >"$samples"
    for cycle in $(seq 1 $((warm_up + cycles))); do
        "${step}_cycle" "$cycle"
        if ((cycle >= warm_up)); then
            echo "$cycle $(resident_kib)" >>"$samples"
        fi
    done
    read -r first_last slope < <(growth "$samples")
    printf '%-6s %8s %10s %10s %16s %16s\n' "$step" "$cycles" "$(head -n 1 "$samples" | cut -d' ' -f2)" \
        "$(tail -n 1 "$samples" | cut -d' ' -f2)" "$first_last" "$slope"
    if [ -n "${KORVANE_MEMORY_SAMPLES:-}" ]; then cp "$samples" "$KORVANE_MEMORY_SAMPLES.$step"; fi
    kill "$editor_pid"
    wait "$editor_pid" 2>/dev/null || true
done
