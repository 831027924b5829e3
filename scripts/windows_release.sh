# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts/windows.sh: the files published with a Windows release
# that two builds of one commit must give alike, byte for byte. Their times
# are SOURCE_DATE_EPOCH, the last commit's.

# release_zip FOLDER NAME: FOLDER/NAME.zip of FOLDER/NAME, its entries in a
# fixed order, with the commit's time and fixed modes, and no extra fields
# (owners, Unix times); zip writes local times, so the zone is fixed too.
release_zip() {
    local folder=$1 name=$2
    rm -f "$folder/$name.zip"
    chmod -R u=rwX,go=rX "$folder/$name"
    find "$folder/$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    (cd "$folder" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$name.zip")
}

# release_tar FOLDER NAME: FOLDER/NAME.tar of FOLDER/NAME, alike in the same
# way; uncompressed, since what it holds is compressed already.
release_tar() {
    local folder=$1 name=$2
    rm -f "$folder/$name.tar"
    chmod -R u=rwX,go=rX "$folder/$name"
    tar -C "$folder" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
        --mtime="@$SOURCE_DATE_EPOCH" -cf "$folder/$name.tar" "$name"
}
