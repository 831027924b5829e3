#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What the Open dialog costs to list a folder of many save states: folders
# of 100, 1000 and 10000 sparse states (the shortest state's length, the
# header alone written), each shown by File > Load in a fresh editor window
# (build/bench/open_dialog_bench) on a private X server. For each folder:
#   read    bytes of the states' content that the process read, and how
#           many of them it opened, from File > Load until the listing is
#           complete (strace; the Load that set the folder is not counted)
#   ms      the median time from File > Load until the listing is
#           complete, of RUNS runs without strace, and per 1000 entries
# It measures only; it never fails on the figures.
#   bench/open_dialog_bench.sh [BUILD_DIR] [RUNS] [SIZE...]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000 10000)
bench="$build/bench/open_dialog_bench"
[ -x "$bench" ] || { echo "not built: $bench" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is missing" >&2; exit 1; }

. "$(dirname "$0")/../scripts/x-session.sh"
korvane_start_x korvane-dialog-bench 1024x768x24 wm
work=$korvane_work
# The dialog lists the folder that it starts in too: an empty one.
mkdir "$work/empty"
cd "$work/empty"

# make_states FOLDER COUNT: sparse states, each of the shortest length with
# the emulator's header, as many folders of a player's states hold.
make_states() {
    mkdir -p "$1"
    local i name
    for ((i = 0; i < $2; i++)); do
        printf -v name '%s/state-%05d.zs1' "$1" "$i"
        printf 'ZSNES Save State File V0.6\x1a\x3c' >"$name"
        truncate -s 268181 "$name"
    done
}

# content_read LOG FOLDER: "bytes files" that the process read from, and
# opened, of the files in FOLDER after the Load's mark in strace's LOG.
content_read() {
    awk -v folder="$2/" '
        index($0, "korvane-bench-load") {counting = 1; next}
        index($0, "korvane-bench-listed") {counting = 0}
        !counting {next}
        {gsub(/"\/\/+/, "\"/")}  # Qt may name a path "//tmp/..."
        /openat\(/ && index($0, "\"" folder) && !/ENOENT/ {opened++}
        /(read|pread64)\([0-9]+</ {
            start = index($0, "<") + 1
            path = substr($0, start, index(substr($0, start), ">") - 1)
            if (index(path, folder) == 1 && match($0, /= [0-9]+$/)) {
                bytes += substr($0, RSTART + 2)
            }
        }
        END {printf "%d %d\n", bytes, opened}' "$1"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

printf '%8s %14s %12s %10s %14s\n' entries "bytes read" "files opened" "ms" "ms per 1000"
for size in "${sizes[@]}"; do
    folder="$work/states-$size"
    make_states "$folder" "$size"
    first=$(printf '%s/state-%05d.zs1' "$folder" 0)
    strace -f -qq -y -e trace=openat,read,pread64 -o "$work/strace-$size.log" \
        "$bench" "$first" "$size" >/dev/null
    read -r bytes opened < <(content_read "$work/strace-$size.log" "$folder")
    : >"$work/times-$size.txt"
    for _ in $(seq "$runs"); do
        "$bench" "$first" "$size" | cut -d' ' -f1 >>"$work/times-$size.txt"
    done
    ms=$(median <"$work/times-$size.txt")
    printf '%8s %14s %12s %10s %14s\n' "$size" "$bytes" "$opened" "$ms" \
        "$(awk -v ms="$ms" -v n="$size" 'BEGIN {printf "%.1f", ms * 1000 / n}')"
done
