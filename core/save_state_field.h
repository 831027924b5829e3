#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvane {

// One edited value of a save state. Positions are 1-based, as the game's
// tools and the original file documentation count them; the byte offset is
// the position minus 1.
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

}  // namespace korvane
