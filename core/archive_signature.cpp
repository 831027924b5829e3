#include "archive_signature.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace korvane {
namespace {

struct Signature {
    std::string_view format;
    std::vector<std::uint8_t> magic;
};

const std::array<Signature, 7> &Signatures() {
    static const std::array<Signature, 7> signatures{{
        {"Zstandard", {0x28, 0xB5, 0x2F, 0xFD}},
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
        if (head.size() >= signature.magic.size() &&
            std::equal(signature.magic.begin(), signature.magic.end(), head.begin())) {
            return signature.format;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
