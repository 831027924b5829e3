// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "save_state_field.h"

namespace korvane {

// A number that doesn't fit the stored byte or word. Wrapping or clamping it
// would write a value the user never saw, so the conversion refuses instead.
class FieldValueOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Reads the number at the start of a field's text (UTF-8) and ignores the
// rest: "12abc" reads 12, "" and "abc" read 0. Every white-space character
// (blank, tab, line feed, carriage return, no-break space, ideographic
// space, ...) is skipped wherever it stands ("1 2" reads 12); one leading "-"
// or "+" sign; the period is the only decimal separator, whatever the user's
// locale. The full-width digits, period and signs of East Asian input
// methods ("１．５", "－３") are the characters they look like, so that the
// value is the one the user sees; the ideographic full stop and the
// full-width comma end the number as the comma does. No exponent and no
// radix prefix is read. A number too large for a double reads as an
// infinity of its sign; the result is never NaN.
double ParseFieldText(std::string_view text);

// The shortest decimal text of a value: "-" for a negative one, no blank, no
// plus sign, no leading zero, no group separator.
std::string FormatFieldValue(int value);

// The integer that a field stores for a number: rounded half to even
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), then checked against the stored range
// (0..255 for an unsigned byte, -32768..32767 for a signed word). Throws
// FieldValueOverflow for a NaN or a result outside it.
int ToFieldValue(const SaveStateField &field, double number);

}  // namespace korvane
