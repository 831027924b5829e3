// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace korvane {

// The least values that the fields' rule (field_rules.h) holds the fields
// at: hit points at 1 or more, so no player is left at 0 or below, and
// Beans at 0 or more.
inline constexpr std::int16_t kHitPointsMinimum = 1;
inline constexpr std::int16_t kBeansMinimum = 0;

// One edited value of a save state: where it lies, how it is stored and the
// range that the user can give it (field_rules.h keeps the text inside it). Positions are 1-based,
// as the game's tools and the original file documentation count them; the byte offset is the
// position minus 1. Multi-byte values are little-endian, and signed ones
// two's complement.
struct SaveStateField {
    std::string_view name;
    std::int32_t position;
    int width;  // bytes
    bool is_signed;
    std::int16_t minimum;
    std::int16_t maximum;

    constexpr std::int64_t Offset() const { return std::int64_t{position} - 1; }
    constexpr std::int64_t End() const { return Offset() + width; }
    // The range of the stored integer itself, which is wider than the
    // field's: 0..255 for an unsigned byte, -32768..32767 for a signed word.
    constexpr std::int64_t StoredMinimum() const {
        return is_signed ? -(std::int64_t{1} << (8 * width - 1)) : 0;
    }
    constexpr std::int64_t StoredMaximum() const {
        return (std::int64_t{1} << (is_signed ? 8 * width - 1 : 8 * width)) - 1;
    }
};

// The fields, one row each: name, position, width, signedness, and the
// least and greatest value that the user can give it. Their order is the
// order of every read, write and list of values. A new field is one more
// row here and one in the main window's table (ui/layout/field_controls.h).
inline constexpr std::array kSaveStateFields{
    SaveStateField{"Beans", 10001, 1, false, kBeansMinimum, 255},
    SaveStateField{"Player1HP", 267924, 2, true, kHitPointsMinimum, 32767},
    SaveStateField{"Player2HP", 268180, 2, true, kHitPointsMinimum, 32767},
};

inline constexpr std::size_t kFieldCount = kSaveStateFields.size();

// The field values as plain numbers, in table order. They exist only while a
// Load or a Save moves them; between commands the text boxes hold them.
using SaveStateValues = std::array<int, kFieldCount>;

// The widest field, in bytes.
inline constexpr int kMaximumFieldWidth =
    std::ranges::max(kSaveStateFields, {}, &SaveStateField::width).width;

// How many bytes a Save writes: every field's.
inline constexpr int kFieldByteCount = [] {
    int count = 0;
    for (const SaveStateField &field : kSaveStateFields) {
        count += field.width;
    }
    return count;
}();

// A file must reach past the last byte of every field to hold them all.
inline constexpr std::int64_t kMinimumSaveStateSize =
    std::ranges::max(kSaveStateFields, {}, &SaveStateField::End).End();

// Every row can be read, written and edited: a value of one or two bytes at
// a position inside the file, whose range the stored integer holds.
static_assert(std::ranges::all_of(kSaveStateFields, [](const SaveStateField &field) {
    return field.position >= 1 && field.width >= 1 && field.width <= 2 &&
           field.StoredMinimum() <= field.minimum && field.minimum <= field.maximum &&
           field.maximum <= field.StoredMaximum();
}));

// A field's index in the table, or kFieldCount for a name that has no row.
constexpr std::size_t FieldIndex(std::string_view name) {
    const auto *row = std::ranges::find(kSaveStateFields, name, &SaveStateField::name);
    return static_cast<std::size_t>(row - kSaveStateFields.begin());
}

}  // namespace korvane
