#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace korvane {

// The open dialog's pattern "*.zs*" also matches compressed archives, most of
// all Zstandard ".zst" files. No save state starts with one of these
// signatures, and five bytes written into an archive break it, so such a file
// is refused before anything is read from or written to its fields.

// How many leading bytes DetectArchive looks at.
inline constexpr std::size_t kArchiveSignatureLength = 6;

// The archive format's name when `head` (the file's first bytes, possibly
// fewer than kArchiveSignatureLength) starts with a known signature.
std::optional<std::string_view> DetectArchive(std::span<const std::uint8_t> head);

}  // namespace korvane
