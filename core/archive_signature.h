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

// What a user does with such a file to get at a state inside: unpack an
// archive, which holds files (tar, cpio, ar and RPM hold them without
// compressing them), or decompress a compressed file, which holds one.
enum class ArchiveKind { kArchive, kCompressed };

// A format as its makers spell it, and how the window names it: the names
// stay as they are in every language, the words around them are the
// window's (so no English reaches a translated sentence).
struct ArchiveFormat {
    enum class Naming {
        kName,     // `name`: "gzip", "tar"
        kEither,   // `name` or `other`, which share a signature: "Zstandard", "LZ4"
        kLegacy,   // the older form of the format `name`: "LZ4"
        kMakers,   // `other`'s format `name`: "SZDD" of "Microsoft"
        kProgram,  // the `other` format of the program `name`: ".Z" of "compress"
    };

    ArchiveKind kind = ArchiveKind::kCompressed;
    std::string_view name;
    Naming naming = Naming::kName;
    std::string_view other = {};

    friend bool operator==(const ArchiveFormat &, const ArchiveFormat &) = default;
};

// Every format that DetectArchive tells, each once, in the table's order.
std::span<const ArchiveFormat> KnownArchiveFormats();

// Whether `head`, a file's first bytes, begins with kSaveStateHeader.
bool BeginsWithSaveStateHeader(std::span<const std::uint8_t> head);

// The format when the file carries an archive's signature. `head` is
// the file's first bytes (fewer than kArchiveHeadLength when the file is
// shorter), `tail` its last ones (up to kArchiveTailLength, ending at the
// file's end; left empty, the end is not looked at).
std::optional<ArchiveFormat> DetectArchive(std::span<const std::uint8_t> head,
                                           std::span<const std::uint8_t> tail = {});

}  // namespace korvane
