#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace korvane {

// One edited value of a save state: where it lies, how it is stored and the
// range that its field's rule keeps. Positions are 1-based, as the game's
// tools and the original file documentation count them; the byte offset is
// the position minus 1. Multi-byte values are little-endian, and signed
// ones two's complement.
struct SaveStateField {
    std::string_view name;
    std::int32_t position;
    int width;
    bool is_signed;
    std::int16_t minimum;
    std::int16_t maximum;

    constexpr std::int64_t Offset() const { return std::int64_t{position} - 1; }
    constexpr std::int64_t End() const { return Offset() + width; }
};

inline constexpr SaveStateField kBeans{"Beans", 10001, 1, false, 0, 255};
inline constexpr SaveStateField kPlayer1HP{"Player1HP", 267924, 2, true, 1, 32767};
inline constexpr SaveStateField kPlayer2HP{"Player2HP", 268180, 2, true, 1, 32767};

// Table order is the order of every read, write and display.
inline constexpr std::array<SaveStateField, 3> kSaveStateFields{kBeans, kPlayer1HP, kPlayer2HP};

// The widest field, in bytes.
inline constexpr int kMaximumFieldWidth = 2;
static_assert(std::ranges::all_of(kSaveStateFields, [](const SaveStateField &field) {
    return field.width >= 1 && field.width <= kMaximumFieldWidth;
}));

// A file must reach past the last byte of the last field to hold all three.
inline constexpr std::int64_t kMinimumSaveStateSize = kPlayer2HP.End();
static_assert(kMinimumSaveStateSize == 268181);

// The three values as they are stored, in table order. They exist only while
// a Load or a Save moves them; between commands the text boxes hold them.
struct SaveStateValues {
    std::uint8_t beans = 0;
    std::int16_t player1_hp = 0;
    std::int16_t player2_hp = 0;

    friend bool operator==(const SaveStateValues &, const SaveStateValues &) = default;
};

// The three values as plain numbers in table order, so that code can walk
// the table instead of naming each field.
using FieldValues = std::array<int, kSaveStateFields.size()>;

static_assert(kSaveStateFields[0].name == "Beans" && kSaveStateFields[1].name == "Player1HP" &&
                  kSaveStateFields[2].name == "Player2HP",
              "SaveStateValues and the two conversions below follow the table's order");

constexpr FieldValues InTableOrder(const SaveStateValues &values) {
    return {values.beans, values.player1_hp, values.player2_hp};
}

// Each number must fit its field; the callers have made sure of that.
constexpr SaveStateValues FromTableOrder(const FieldValues &values) {
    return {static_cast<std::uint8_t>(values[0]), static_cast<std::int16_t>(values[1]),
            static_cast<std::int16_t>(values[2])};
}

}  // namespace korvane
