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
// puts at a fixed place near its start, and is refused before anything is
// read from or written to its fields.

// How many leading bytes DetectArchive needs to see every signature: tar
// puts its own at offset 257.
inline constexpr std::size_t kArchiveSignatureLength = 262;

// The emulator's save states begin with this text. No signature can refuse
// a file that begins with it, whatever lies further on.
inline constexpr std::string_view kSaveStateHeader = "ZSNES Save State File";

// The format's name when `head` (the file's first bytes, fewer than
// kArchiveSignatureLength when the file is shorter) carries its signature.
std::optional<std::string_view> DetectArchive(std::span<const std::uint8_t> head);

}  // namespace korvane
