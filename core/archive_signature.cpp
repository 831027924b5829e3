#include "archive_signature.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace korvane {
namespace {

// A byte of the head matches when (byte & mask) == magic; a mask left
// empty compares every byte whole.
struct Signature {
    std::string_view format;
    std::vector<std::uint8_t> magic;
    std::vector<std::uint8_t> mask = {};

    bool Matches(std::span<const std::uint8_t> head) const {
        if (head.size() < magic.size()) {
            return false;
        }
        for (std::size_t i = 0; i < magic.size(); ++i) {
            const std::uint8_t bits = mask.empty() ? 0xFF : mask[i];
            if ((head[i] & bits) != magic[i]) {
                return false;
            }
        }
        return true;
    }
};

const std::array<Signature, 8> &Signatures() {
    static const std::array<Signature, 8> signatures{{
        {"Zstandard", {0x28, 0xB5, 0x2F, 0xFD}},
        // zstd may open a file with a skippable frame, magic 0x184D2A50 to
        // 0x184D2A5F, and reads the archive behind it all the same.
        {"Zstandard", {0x50, 0x2A, 0x4D, 0x18}, {0xF0, 0xFF, 0xFF, 0xFF}},
        {"gzip", {0x1F, 0x8B}},
        {"xz", {0xFD, 0x37, 0x7A, 0x58, 0x5A, 0x00}},
        {"bzip2", {0x42, 0x5A, 0x68}},
        {"zip", {0x50, 0x4B, 0x03, 0x04}},
        {"zip", {0x50, 0x4B, 0x05, 0x06}},  // an empty zip archive
        {"zip", {0x50, 0x4B, 0x07, 0x08}},  // a spanned zip archive
    }};
    return signatures;
}

}  // namespace

std::optional<std::string_view> DetectArchive(std::span<const std::uint8_t> head) {
    for (const Signature &signature : Signatures()) {
        if (signature.Matches(head)) {
            return signature.format;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
