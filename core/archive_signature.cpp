// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "archive_signature.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

using namespace std::string_view_literals;

using Naming = ArchiveFormat::Naming;

// The formats, each once: the signatures below point into this table.
constexpr std::array kFormats = {
    // Compressed files.
    ArchiveFormat{ArchiveKind::kCompressed, "Zstandard"},
    ArchiveFormat{ArchiveKind::kCompressed, "Zstandard", Naming::kEither, "LZ4"},
    ArchiveFormat{ArchiveKind::kCompressed, "gzip"},
    ArchiveFormat{ArchiveKind::kCompressed, "compress", Naming::kProgram, ".Z"},
    ArchiveFormat{ArchiveKind::kCompressed, "bzip2"},
    ArchiveFormat{ArchiveKind::kCompressed, "xz"},
    ArchiveFormat{ArchiveKind::kCompressed, "LZMA"},
    ArchiveFormat{ArchiveKind::kCompressed, "lzip"},
    ArchiveFormat{ArchiveKind::kCompressed, "LZ4"},
    ArchiveFormat{ArchiveKind::kCompressed, "LZ4", Naming::kLegacy},
    ArchiveFormat{ArchiveKind::kCompressed, "lzop"},
    ArchiveFormat{ArchiveKind::kCompressed, "lrzip"},
    ArchiveFormat{ArchiveKind::kCompressed, "rzip"},
    ArchiveFormat{ArchiveKind::kCompressed, "zlib"},
    ArchiveFormat{ArchiveKind::kCompressed, "Snappy"},
    ArchiveFormat{ArchiveKind::kCompressed, "SZDD", Naming::kMakers, "Microsoft"},
    ArchiveFormat{ArchiveKind::kCompressed, "KWAJ", Naming::kMakers, "Microsoft"},
    // Archives: several files in one, compressed or not.
    ArchiveFormat{ArchiveKind::kArchive, "zip"},
    ArchiveFormat{ArchiveKind::kArchive, "7-Zip"},
    ArchiveFormat{ArchiveKind::kArchive, "RAR"},
    ArchiveFormat{ArchiveKind::kArchive, "Microsoft Cabinet"},
    ArchiveFormat{ArchiveKind::kArchive, "tar"},
    ArchiveFormat{ArchiveKind::kArchive, "cpio"},
    ArchiveFormat{ArchiveKind::kArchive, "ar"},
    ArchiveFormat{ArchiveKind::kArchive, "ARJ"},
    ArchiveFormat{ArchiveKind::kArchive, "ACE"},
    ArchiveFormat{ArchiveKind::kArchive, "LHA"},
    ArchiveFormat{ArchiveKind::kArchive, "PMarc"},
    ArchiveFormat{ArchiveKind::kArchive, "RPM"},
    ArchiveFormat{ArchiveKind::kArchive, "squashfs"},
    ArchiveFormat{ArchiveKind::kArchive, "xar"},
};

// The format in kFormats with this name and naming.
constexpr const ArchiveFormat *Format(std::string_view name, Naming naming = Naming::kName) {
    for (const ArchiveFormat &format : kFormats) {
        if (format.name == name && format.naming == naming) {
            return &format;
        }
    }
    throw "no such format in kFormats";  // a compile error where it is called constexpr
}

// One format's published magic bytes at their offset. Where the mask is
// given, a byte matches when (byte & mask) == magic, so a mask byte of 0
// takes any byte there.
struct ArchiveSignature {
    const ArchiveFormat *format;
    std::size_t offset;
    std::string_view magic;
    std::string_view mask = {};

    constexpr std::size_t End() const { return offset + magic.size(); }

    bool Matches(std::span<const std::uint8_t> head) const {
        if (head.size() < End()) {
            return false;
        }
        for (std::size_t i = 0; i < magic.size(); ++i) {
            const auto bits =
                mask.empty() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(mask[i]);
            if ((head[offset + i] & bits) != static_cast<std::uint8_t>(magic[i])) {
                return false;
            }
        }
        return true;
    }
};

// The archives and compressed streams that a user may keep save states in,
// and that `file` knows by their first bytes. Magic with a NUL in it must be
// a ""sv literal, or it would end at the NUL.
constexpr std::array kSignatures = {
    // Compressed streams.
    ArchiveSignature{Format("Zstandard"), 0, "\x28\xB5\x2F\xFD"sv},
    // The older Zstandard frames, v0.1 (stored big-endian) to v0.7, which
    // zstd still unpacks.
    ArchiveSignature{Format("Zstandard"), 0, "\xFD\x2F\xB5\x1E"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x22\xB5\x2F\xFD"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x23\xB5\x2F\xFD"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x24\xB5\x2F\xFD"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x25\xB5\x2F\xFD"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x26\xB5\x2F\xFD"sv},
    ArchiveSignature{Format("Zstandard"), 0, "\x27\xB5\x2F\xFD"sv},
    // A skippable frame, magic 0x184D2A50 to 0x184D2A5F, which both zstd
    // and lz4 read past to the data behind it.
    ArchiveSignature{Format("Zstandard", Naming::kEither), 0, "\x50\x2A\x4D\x18"sv,
                     "\xF0\xFF\xFF\xFF"sv},
    ArchiveSignature{Format("gzip"), 0, "\x1F\x8B"sv},
    ArchiveSignature{Format("compress", Naming::kProgram), 0, "\x1F\x9D"sv},
    ArchiveSignature{Format("bzip2"), 0, "BZh"sv},
    ArchiveSignature{Format("xz"), 0, "\xFD\x37zXZ\x00"sv},
    // The old .lzma format has no magic: its header is the properties byte
    // that every xz and 7-Zip preset writes (0x5D), a dictionary size whose
    // low two bytes are 0, eight bytes of length, and then the range coder's
    // first byte, which is always 0.
    ArchiveSignature{Format("LZMA"), 0,
                     "\x5D\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"sv,
                     "\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF"sv},
    ArchiveSignature{Format("lzip"), 0, "LZIP"sv},
    ArchiveSignature{Format("LZ4"), 0, "\x04\x22\x4D\x18"sv},
    ArchiveSignature{Format("LZ4", Naming::kLegacy), 0, "\x02\x21\x4C\x18"sv},
    ArchiveSignature{Format("lzop"), 0, "\x89LZO\x00\r\n\x1A\n"sv},
    ArchiveSignature{Format("lrzip"), 0, "LRZI"sv},
    ArchiveSignature{Format("rzip"), 0, "RZIP"sv},
    // zlib: deflate with a 32 KiB window, at each of its four levels.
    ArchiveSignature{Format("zlib"), 0, "\x78\x01"sv},
    ArchiveSignature{Format("zlib"), 0, "\x78\x5E"sv},
    ArchiveSignature{Format("zlib"), 0, "\x78\x9C"sv},
    ArchiveSignature{Format("zlib"), 0, "\x78\xDA"sv},
    ArchiveSignature{Format("Snappy"), 0, "\xFF\x06\x00\x00sNaPpY"sv},
    ArchiveSignature{Format("SZDD", Naming::kMakers), 0, "SZDD\x88\xF0\x27\x33"sv},
    ArchiveSignature{Format("KWAJ", Naming::kMakers), 0, "KWAJ\x88\xF0\x27\xD1"sv},
    // Archives.
    ArchiveSignature{Format("zip"), 0, "PK\x03\x04"sv},
    ArchiveSignature{Format("zip"), 0, "PK\x05\x06"sv},  // an empty zip archive
    ArchiveSignature{Format("zip"), 0, "PK\x07\x08"sv},  // a spanned zip archive
    ArchiveSignature{Format("7-Zip"), 0, "7z\xBC\xAF\x27\x1C"sv},
    ArchiveSignature{Format("RAR"), 0, "Rar!\x1A\x07\x00"sv},      // RAR 1.5 to 4
    ArchiveSignature{Format("RAR"), 0, "Rar!\x1A\x07\x01\x00"sv},  // RAR 5
    ArchiveSignature{Format("Microsoft Cabinet"), 0, "MSCF\x00\x00\x00\x00"sv},
    ArchiveSignature{Format("tar"), 257, "ustar"sv},    // POSIX and GNU tar
    ArchiveSignature{Format("cpio"), 0, "070707"sv},    // portable ASCII
    ArchiveSignature{Format("cpio"), 0, "070701"sv},    // new ASCII
    ArchiveSignature{Format("cpio"), 0, "070702"sv},    // new ASCII with checksums
    ArchiveSignature{Format("cpio"), 0, "\xC7\x71"sv},  // old binary, little-endian
    ArchiveSignature{Format("cpio"), 0, "\x71\xC7"sv},  // old binary, big-endian
    ArchiveSignature{Format("ar"), 0, "!<arch>\n"sv},   // also Debian packages
    ArchiveSignature{Format("ARJ"), 0, "\x60\xEA"sv},
    ArchiveSignature{Format("ACE"), 7, "**ACE**"sv},
    ArchiveSignature{Format("LHA"), 2, "-lh\x00-"sv, "\xFF\xFF\xFF\x00\xFF"sv},
    ArchiveSignature{Format("LHA"), 2, "-lz\x00-"sv, "\xFF\xFF\xFF\x00\xFF"sv},
    ArchiveSignature{Format("PMarc"), 2, "-pm0-"sv},
    ArchiveSignature{Format("PMarc"), 2, "-pm1-"sv},
    ArchiveSignature{Format("PMarc"), 2, "-pm2-"sv},
    ArchiveSignature{Format("RPM"), 0, "\xED\xAB\xEE\xDB"sv},
    ArchiveSignature{Format("squashfs"), 0, "hsqs"sv},
    ArchiveSignature{Format("squashfs"), 0, "sqsh"sv},
    ArchiveSignature{Format("xar"), 0, "xar!"sv},
};

static_assert(std::ranges::max(kSignatures, {}, &ArchiveSignature::End).End() <=
                  kArchiveHeadLength,
              "kArchiveHeadLength covers the signature that lies furthest in");
static_assert(std::ranges::all_of(kSignatures, [](const ArchiveSignature &signature) {
    return signature.mask.empty() || signature.mask.size() == signature.magic.size();
}));

// A tar header block in the V7 layout, which has no magic: its checksum
// (eight octal digits at offset 148) is the sum of the block's 512 bytes
// with the checksum's own taken as spaces. Old tars summed signed chars, and
// GNU tar accepts either sum.
bool IsV7TarHeader(std::span<const std::uint8_t> head) {
    constexpr std::size_t kBlock = 512;
    constexpr std::size_t kChecksumOffset = 148;
    constexpr std::size_t kChecksumLength = 8;
    if (head.size() < kBlock) {
        return false;
    }
    const auto field = head.subspan(kChecksumOffset, kChecksumLength);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    long stored = 0;
    int digits = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '7'; ++i, ++digits) {
        stored = stored * 8 + (field[i] - '0');
    }
    // The digits end with a NUL or a space, or fill the field.
    if (digits == 0 || (i < field.size() && field[i] != 0 && field[i] != ' ')) {
        return false;
    }
    long unsigned_sum = 0;
    long signed_sum = 0;
    for (std::size_t j = 0; j < kBlock; ++j) {
        const bool in_checksum = j >= kChecksumOffset && j < kChecksumOffset + kChecksumLength;
        const std::uint8_t byte = in_checksum ? std::uint8_t{' '} : head[j];
        unsigned_sum += byte;
        signed_sum += static_cast<std::int8_t>(byte);
    }
    return stored == unsigned_sum || stored == signed_sum;
}

// A zip archive's end of central directory record: its signature, then
// fields whose last is the length of the comment that ends the archive. The
// record is the one whose comment reaches exactly to the file's end.
bool EndsAsZip(std::span<const std::uint8_t> tail) {
    constexpr std::size_t kRecord = 22;
    if (tail.size() < kRecord) {
        return false;
    }
    for (std::size_t at = tail.size() - kRecord + 1; at-- > 0;) {
        if (tail[at] == 'P' && tail[at + 1] == 'K' && tail[at + 2] == 0x05 &&
            tail[at + 3] == 0x06) {
            const std::size_t comment = tail[at + 20] | std::size_t{tail[at + 21]} << 8;
            if (at + kRecord + comment == tail.size()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool BeginsWithSaveStateHeader(std::span<const std::uint8_t> head) {
    return head.size() >= kSaveStateHeader.size() &&
           std::equal(kSaveStateHeader.begin(), kSaveStateHeader.end(), head.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::span<const ArchiveFormat> KnownArchiveFormats() {
    return kFormats;
}

std::optional<ArchiveFormat> DetectArchive(std::span<const std::uint8_t> head,
                                           std::span<const std::uint8_t> tail) {
    if (BeginsWithSaveStateHeader(head)) {
        return std::nullopt;
    }
    for (const ArchiveSignature &signature : kSignatures) {
        if (signature.Matches(head)) {
            return *signature.format;
        }
    }
    if (IsV7TarHeader(head)) {
        return *Format("tar");
    }
    if (EndsAsZip(tail)) {
        return *Format("zip");
    }
    return std::nullopt;
}

}  // namespace korvane
