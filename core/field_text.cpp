// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korvane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Character {
    char32_t code;
    std::size_t size;  // in bytes
};

constexpr char32_t kNoCharacter = 0xFFFD;

// The character that `rest` begins with, read as UTF-8. A byte that begins
// no well-formed sequence is one character that no number holds, so that
// text which is not UTF-8 ends the number rather than being misread.
Character NextCharacter(std::string_view rest) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t size = 0;
    char32_t code = 0;
    unsigned low = 0x80;  // the least second byte: no overlong form, no surrogate
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (size == 0 || rest.size() < size || byte(1) < low || byte(1) > high) {
        return {kNoCharacter, 1};
    }
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {kNoCharacter, 1};
        }
        code = code << 6 | (byte(i) & 0x3F);
    }
    return {code, size};
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// What a character is in a number: ' ' for any white space, which is
// skipped; the ASCII twin of a full-width digit, period or sign, which East
// Asian input methods type, so that the value is the one the user sees; an
// ASCII character as itself. Anything else, the ideographic full stop and
// the full-width comma too, is a NUL, which ends the number as "," does.
char NumberCharacter(char32_t c) {
    if (IsWhiteSpace(c)) {
        return ' ';
    }
    if (c >= 0xFF10 && c <= 0xFF19) {
        return static_cast<char>('0' + (c - 0xFF10));
    }
    switch (c) {
        case 0xFF0E:
            return '.';
        case 0xFF0B:
            return '+';
        case 0xFF0D:
            return '-';
        default:
            return c < 0x80 ? static_cast<char>(c) : '\0';
    }
}

}  // namespace

double ParseFieldText(std::string_view text) {
    // Gather the number's characters without the blanks, then let
    // from_chars convert them: it is exact and ignores the locale.
    std::string number;
    bool negative = false;
    bool seen_sign = false;
    bool seen_point = false;
    bool seen_digit = false;
    bool nonzero_before_point = false;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = NextCharacter(text.substr(at));
        at += character.size;
        const char c = NumberCharacter(character.code);
        if (c == ' ') {
            continue;
        }
        if ((c == '-' || c == '+') && !seen_sign && number.empty()) {
            seen_sign = true;
            negative = c == '-';
        } else if (IsDigit(c)) {
            seen_digit = true;
            nonzero_before_point = nonzero_before_point || (!seen_point && c != '0');
            number.push_back(c);
        } else if (c == '.' && !seen_point) {
            seen_point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    if (!seen_digit) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it rounds to zero.
        value = nonzero_before_point ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string FormatFieldValue(int value) {
    return std::to_string(value);
}

int ToFieldValue(const SaveStateField &field, double number) {
    const std::string target = "the field " + std::string(field.name);
    if (!std::isfinite(number)) {
        throw FieldValueOverflow("not a number that fits " + target);
    }
    // The range is checked on the double, before any cast: casting a double
    // outside the target type's range is undefined behaviour.
    // Halves go to the even neighbour: nearbyint under the default rounding
    // mode, which the program never changes.
    const double rounded = std::nearbyint(number);
    if (rounded < static_cast<double>(field.StoredMinimum()) ||
        rounded > static_cast<double>(field.StoredMaximum())) {
        throw FieldValueOverflow("out of the range of " + target);
    }
    return static_cast<int>(rounded);
}

}  // namespace korvane
