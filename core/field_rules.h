// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "save_state_field.h"
#include "text_box.h"

namespace korvane {

// The rules run after every change of a field's text. A text whose value lies
// above `maximum` is replaced whole by the maximum's text, then one below the
// minimum by the minimum's text. A text in range is never touched, however it
// is written ("007", "12abc"), and no key is ever refused.

// Hit points: minimum 1 (kHitPointsMinimum), so no player is left at 0 or
// below.
void ControlInput(TextBox &text_box, std::int16_t maximum);

// Beans: minimum 0 (kBeansMinimum).
void ControlInput2(TextBox &text_box, std::int16_t maximum);

// Holds the text inside the range of the field's row, as ControlInput and
// ControlInput2 do for theirs: a field of another range needs no rule of
// its own.
void ApplyFieldRule(const SaveStateField &field, TextBox &text_box);

}  // namespace korvane
