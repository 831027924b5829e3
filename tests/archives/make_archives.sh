#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Packs a made-up save state with each format's own tool, as a user who
# keeps old states packed would: the files that the core's archive tests
# must refuse. Each archive is checked with its tool before it is used, so
# that a test can't pass on a file that the format itself would not read.
#   make_archives.sh FOLDER
set -euo pipefail
folder=$1
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder"
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

# A state as the emulator writes it: its text header, then bytes that do
# not compress, so that every archive is longer than a save state and only
# its signature can stop a Save. The generator is seeded: the same bytes on
# every run.
state=state.zs1
perl -e 'srand(7); binmode STDOUT; print "ZSNES Save State File V0.6\x1a\x3c";
    print pack("C*", map { int(rand(256)) } 1 .. 270000 - 28)' >"$state"

pack() {  # OUTPUT COMMAND...: the command writes the archive to stdout
    local output=$1
    shift
    "$@" >"$output" 2>"$output.log" || fail "$* failed: $(cat "$output.log")"
    rm -f "$output.log"
}
in_place() {  # OUTPUT COMMAND...: the command writes OUTPUT itself
    local output=$1
    shift
    "$@" >"$output.log" 2>&1 || fail "$* failed: $(cat "$output.log")"
    [ -s "$output" ] || fail "$* wrote no $output"
    rm -f "$output.log"
}

pack state.zs1.gz gzip -c -n "$state"
pack state.zs1.bz2 bzip2 -c "$state"
pack state.zs1.xz xz -c "$state"
pack state.zs1.lzma xz --format=lzma -c "$state"
pack state.zst zstd -q -c "$state"
pack state.zs1.lz4 lz4 -q -c "$state"
pack state.zs1.legacy.lz4 lz4 -l -q -c "$state"
pack state.zs1.lz lzip -c "$state"
pack state.zs1.Z compress -f -c "$state"
pack state.zs1.lzo lzop -c "$state"
pack state.zs1.zz pigz -z -c "$state"
pack state.zs1.ustar.tar tar --format=ustar -cf - "$state"
pack state.zs1.gnu.tar tar --format=gnu -cf - "$state"
# The old V7 layout has no magic, only its header's checksum.
pack state.zs1.v7.tar tar --format=v7 -cf - "$state"
pack state.zs1.newc.cpio cpio --quiet -o -H newc <<<"$state"
pack state.zs1.odc.cpio cpio --quiet -o -H odc <<<"$state"
pack state.zs1.bin.cpio cpio --quiet -o -H bin <<<"$state"
in_place state.zs1.zip zip -q -X state.zs1.zip "$state"
in_place state.zs1.7z 7z a -bd -y state.zs1.7z "$state"
in_place state.zs1.cab gcab -c -n state.zs1.cab "$state"
in_place state.zs1.a ar rcD state.zs1.a "$state"
in_place state.zs1.arj arj a -y state.zs1.arj "$state"
in_place state.zs1.sqsh mksquashfs "$state" state.zs1.sqsh -quiet -no-progress -noappend
in_place state.zs1.lrz lrzip -q -o state.zs1.lrz "$state"
in_place state.zs1.rz rzip -k -o state.zs1.rz "$state"
# mscompress packs FILE into FILE_ beside it.
mkdir szdd && cp "$state" szdd/ && in_place "szdd/${state}_" mscompress "szdd/$state"
mv "szdd/${state}_" state.zs1.szdd && rm -rf szdd
# zstd reads past a skippable frame (magic 0x184D2A50, a length, its bytes)
# to the frame behind it; no tool writes one in front.
{ printf '\x50\x2a\x4d\x18\x04\x00\x00\x00skip'; cat state.zst; } >state.skippable.zst

# A self-extracting zip: other data before the first entry (here seeded
# bytes where the program would be), the offsets fixed by zip -A, and a
# comment after the end record.
perl -e 'srand(9); binmode STDOUT; print pack("C*", map { int(rand(256)) } 1 .. 4096)' >state.sfx.zip
cat state.zs1.zip >>state.sfx.zip
in_place state.sfx.zip zip -q -A state.sfx.zip
echo "a comment at the end" | in_place state.sfx.zip zip -q -z state.sfx.zip

# Each archive unpacks to the state again.
unpacks() {  # ARCHIVE COMMAND...: the command writes the state to stdout
    local archive=$1
    shift
    cmp -s "$state" <("$@" 2>/dev/null) || fail "$archive does not unpack to the state"
}
unpacks state.zs1.gz gzip -dc state.zs1.gz
unpacks state.zs1.bz2 bzip2 -dc state.zs1.bz2
unpacks state.zs1.xz xz -dc state.zs1.xz
unpacks state.zs1.lzma xz --format=lzma -dc state.zs1.lzma
unpacks state.zst zstd -dc state.zst
unpacks state.skippable.zst zstd -dc state.skippable.zst
unpacks state.zs1.lz4 lz4 -dc state.zs1.lz4
unpacks state.zs1.legacy.lz4 lz4 -dc state.zs1.legacy.lz4
unpacks state.zs1.lz lzip -dc state.zs1.lz
unpacks state.zs1.Z uncompress -c state.zs1.Z
unpacks state.zs1.lzo lzop -dc state.zs1.lzo
unpacks state.zs1.zz pigz -dzc state.zs1.zz
unpacks state.zs1.ustar.tar tar -xOf state.zs1.ustar.tar
unpacks state.zs1.gnu.tar tar -xOf state.zs1.gnu.tar
unpacks state.zs1.v7.tar tar -xOf state.zs1.v7.tar
unpacks state.zs1.zip unzip -p state.zs1.zip
unpacks state.sfx.zip unzip -p state.sfx.zip
unpacks state.zs1.7z 7z x -so state.zs1.7z
unpacks state.zs1.a ar p state.zs1.a "$state"
unpacks state.zs1.sqsh unsquashfs -cat state.zs1.sqsh "$state"
# shellcheck disable=SC2094  # unpacks only reads the archive
unpacks state.zs1.szdd msexpand <state.zs1.szdd
for archive in state.zs1.newc.cpio state.zs1.odc.cpio state.zs1.bin.cpio; do
    # shellcheck disable=SC2094  # unpacks only reads the archive
    unpacks "$archive" cpio --quiet -i --to-stdout <"$archive"
done
# The tools that write only into files, each into a folder of its own.
unpacked_by() {  # ARCHIVE UNPACKED_NAME COMMAND...: run in a fresh folder
    local archive=$1 name=$2
    shift 2
    rm -rf unpacked && mkdir unpacked
    { (cd unpacked && "$@" >/dev/null 2>&1) && cmp -s "$state" "unpacked/$name"; } ||
        fail "$archive does not unpack to the state"
    rm -rf unpacked
}
unpacked_by state.zs1.cab "$state" gcab -x ../state.zs1.cab
unpacked_by state.zs1.arj "$state" arj e -y ../state.zs1.arj
unpacked_by state.zs1.lrz out lrzip -d -q -o out ../state.zs1.lrz
unpacked_by state.zs1.rz out rzip -d -k -o out ../state.zs1.rz
