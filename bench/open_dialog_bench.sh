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
#   calls   the system calls per entry, from File > Load until the
#           listing is complete (strace, every call of every thread)
#   ms      the median time from File > Load until the listing is
#           complete, of RUNS runs without strace, and per 1000 entries
#   bare    the same for a bare QFileDialog made in the folder, as any Qt
#           program makes one (its own icons and types, which read the
#           states), from its making on
#   limit   what the listing can't do without: the names read, each
#           entry's metadata asked for, the names sorted
# and the editor's time against each. The three take turns in each run.
# Then a first Load from a working folder of the largest size, of a state
# in a folder of the smallest, against the same from an empty one: the
# dialog lists only the folder it opens in.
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
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
# calls_between LOG: the system calls between the Load's mark and the
# listing's.
calls_between() {
    awk 'index($0, "korvane-bench-load") {counting = 1; next}
         index($0, "korvane-bench-listed") {counting = 0}
         counting && /^[0-9]+ +[a-z_0-9]+\(/ {n++}
         END {print n + 0}' "$1"
}

printf '%8s %12s %8s %9s %9s %9s %9s %9s %8s %8s\n' entries "bytes read" opened \
    "calls/ent" ms "ms/1000" "bare ms" "limit ms" "x bare" "x limit"
for size in "${sizes[@]}"; do
    folder="$work/states-$size"
    make_states "$folder" "$size"
    first=$(printf '%s/state-%05d.zs1' "$folder" 0)
    strace -f -qq -y -e trace=openat,read,pread64 -o "$work/strace-$size.log" \
        "$bench" "$first" "$size" >/dev/null
    read -r bytes opened < <(content_read "$work/strace-$size.log" "$folder")
    strace -f -qq -o "$work/calls-$size.log" "$bench" "$first" "$size" >/dev/null
    calls=$(calls_between "$work/calls-$size.log")
    : >"$work/times-$size.txt"
    : >"$work/bare-$size.txt"
    : >"$work/limit-$size.txt"
    for _ in $(seq "$runs"); do
        "$bench" "$first" "$size" | cut -d' ' -f1 >>"$work/times-$size.txt"
        # A bare dialog stores its folder in Qt's shared settings as it
        # goes, which the editor's dialog would then list first: its own.
        XDG_CONFIG_HOME="$work/bare-config" "$bench" --bare "$folder" "$size" | cut -d' ' -f1 \
            >>"$work/bare-$size.txt"
        "$bench" --limit "$folder" | cut -d' ' -f1 >>"$work/limit-$size.txt"
    done
    ms=$(median <"$work/times-$size.txt")
    bare=$(median <"$work/bare-$size.txt")
    limit=$(median <"$work/limit-$size.txt")
    printf '%8s %12s %8s %9s %9s %9s %9s %9s %8s %8s\n' "$size" "$bytes" "$opened" \
        "$(ratio "$calls" "$size")" "$ms" \
        "$(awk -v ms="$ms" -v n="$size" 'BEGIN {printf "%.1f", ms * 1000 / n}')" \
        "$bare" "$limit" "$(ratio "$ms" "$bare")" "$(ratio "$ms" "$limit")"
done

# The first Load from a large working folder, against one from an empty
# working folder; whether the working folder was listed at all.
if [ ${#sizes[@]} -ge 2 ]; then
    small=${sizes[0]}
    large=${sizes[${#sizes[@]} - 1]}
    first=$(printf '%s/state-%05d.zs1' "$work/states-$small" 0)
    : >"$work/from-empty.txt"
    : >"$work/from-large.txt"
    for _ in $(seq "$runs"); do
        (cd "$work/empty" && "$bench" "$first" "$small") | cut -d' ' -f1 >>"$work/from-empty.txt"
        (cd "$work/states-$large" && "$bench" "$first" "$small") | cut -d' ' -f1 \
            >>"$work/from-large.txt"
    done
    (cd "$work/states-$large" &&
        strace -f -qq -e trace=openat -o "$work/working.log" "$bench" "$first" "$small" >/dev/null)
    listed=no
    grep -F "\"$work/states-$large\"" "$work/working.log" | grep -q O_DIRECTORY && listed=yes
    from_empty=$(median <"$work/from-empty.txt")
    from_large=$(median <"$work/from-large.txt")
    echo
    echo "first Load of a folder of $small, working folder empty: $from_empty ms;" \
        "working folder of $large: $from_large ms ($(ratio "$from_large" "$from_empty")x);" \
        "the working folder listed: $listed"
fi
