#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Start-up time and peak memory of the editor against a minimal Qt program,
# timed from outside: from the moment the program is started until the X
# server maps its window (Xvfb, no window manager). Runs interleaved, after
# warm-up runs that fill the font cache. Prints medians and ratios; it
# never fails on timing. LANGUAGE is the locale both programs start in
# (C.UTF-8 unless given; de_DE.UTF-8 has the editor load its German
# translation and Qt's). Only the programs get it: the script's own
# figures are written as in C.UTF-8, the session's locale, in every
# language. The minimal program loads Qt's translation and shows the
# editor's words in that language too, so that both draw the same script.
# With "file" as FILE, the editor is started with a save state named on its
# command line, which it loads once its window is up (the minimal program
# has none to load).
#   bench/startup_bench.sh [BUILD_DIR] [RUNS] [LANGUAGE] [file]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-20}
language=${3:-C.UTF-8}
with_file=${4:-}
editor="$build/ui/korvane-editor"
minimal="$build/bench/minimal_window"
for program in "$editor" "$minimal"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

. "$(dirname "$0")/../scripts/x-session.sh"
korvane_start_x korvane-startup 1024x768x24
work=$korvane_work

# Every top-level window mapped on the display, stamped as it arrives.
mkfifo "$work/maps"
xev -root -event substructure >"$work/maps" &
korvane_pids+=($!)
exec 4<"$work/maps"

# A state to name on the editor's command line.
state="$work/state.zs1"
printf 'ZSNES Save State File V0.6\x1a\x3c' >"$state"
truncate -s 268181 "$state"

# One start: prints "milliseconds peak-kilobytes".
measure() {
    local program=$1 line start mapped arguments=()
    [ "$program" != "$editor" ] || [ "$with_file" != file ] || arguments=("$state")
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" env LANG="$language" \
        KORVANE_MINIMAL_TRANSLATIONS="$build/ui/translations" "$program" "${arguments[@]}" \
        >/dev/null 2>&1 &
    local pid=$!
    while read -r -u 4 line; do
        if [[ $line == MapNotify* ]]; then
            mapped=$EPOCHREALTIME
            break
        fi
    done
    sleep 0.3  # let it settle, so the peak includes the first paint
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$start" -v b="$mapped" -v kb="$(tail -n 1 "$work/rss")" \
        'BEGIN {printf "%.1f %s\n", (b - a) * 1000, kb}'
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

for _ in 1 2 3; do measure "$editor" >/dev/null; measure "$minimal" >/dev/null; done
: >"$work/editor.txt"
: >"$work/minimal.txt"
for _ in $(seq "$runs"); do
    measure "$editor" >>"$work/editor.txt"
    measure "$minimal" >>"$work/minimal.txt"
done

editor_ms=$(cut -d' ' -f1 "$work/editor.txt" | median)
minimal_ms=$(cut -d' ' -f1 "$work/minimal.txt" | median)
editor_kb=$(cut -d' ' -f2 "$work/editor.txt" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal.txt" | median)
printf '%-22s %10s %10s %8s\n' "median of $runs runs" editor minimal ratio
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
printf '%-22s %10s %10s %8s\n' "start to map (ms)" "$editor_ms" "$minimal_ms" \
    "$(ratio "$editor_ms" "$minimal_ms")"
printf '%-22s %10s %10s %8s\n' "peak memory (KiB)" "$editor_kb" "$minimal_kb" \
    "$(ratio "$editor_kb" "$minimal_kb")"
