// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korvane {
namespace {

bool IsSkippedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The full-width digits U+FF10 to U+FF19, which Japanese and Chinese input
// methods type, in UTF-8: EF BC 90 to EF BC 99. Returns the ASCII digit, or
// 0 when `rest` does not begin with one.
char FullWidthDigit(std::string_view rest) {
    if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC' && rest[2] >= '\x90' &&
        rest[2] <= '\x99') {
        return static_cast<char>('0' + (rest[2] - '\x90'));
    }
    return 0;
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
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (const char digit = FullWidthDigit(text.substr(at))) {
            c = digit;
            at += 2;
        }
        if (IsSkippedBlank(c)) {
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
