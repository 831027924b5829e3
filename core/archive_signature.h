// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace korvane {

// The open dialog's pattern "*.zs*" also matches archives and compressed
// files ("game.zst", "state.zs1.7z", "old.zs2.rar"), and five bytes written
// into one break it. Such a file is known by the signature that its format
// puts at a fixed place near its start (or, for zip, near its end), and is
// refused before anything is read from or written to its fields, with its
// format named. The table can't name every format there is: a file that
// neither begins as a save state nor carries a known signature is the
// user's to judge (the editor asks before loading it).

// How many leading bytes DetectArchive needs: tar's header block, whose
// checksum tells the old V7 layout, which has no magic.
inline constexpr std::size_t kArchiveHeadLength = 512;

// How many trailing bytes DetectArchive needs to find a zip archive's end
// record: the record's 22 bytes and a comment of up to 65535. Self-extracting
// and padded zips have other data before their first entry, so only the end
// tells them.
inline constexpr std::size_t kArchiveTailLength = 22 + 65535;

// The emulator's save states begin with this text. No signature can refuse
// a file that begins with it, whatever lies further on.
inline constexpr std::string_view kSaveStateHeader = "ZSNES Save State File";

// Whether `head`, a file's first bytes, begins with kSaveStateHeader.
bool BeginsWithSaveStateHeader(std::span<const std::uint8_t> head);

// The format's name when the file carries an archive's signature. `head` is
// the file's first bytes (fewer than kArchiveHeadLength when the file is
// shorter), `tail` its last ones (up to kArchiveTailLength, ending at the
// file's end; left empty, the end is not looked at).
std::optional<std::string_view> DetectArchive(std::span<const std::uint8_t> head,
                                              std::span<const std::uint8_t> tail = {});

}  // namespace korvane
