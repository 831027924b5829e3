// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include "save_state_field.h"
#include "text_box.h"

namespace korvane {

// The one rule of every field, run after every change of its text. A text
// whose value lies above the row's maximum is replaced whole by the
// maximum's text, then one below its minimum by the minimum's text: hit
// points stay at 1 or more, so no player is left at 0 or below, and Beans
// at 0 or more. A text in range is never touched, however it is written
// ("007", "12abc"), and no key is ever refused.
void ApplyFieldRule(const SaveStateField &field, TextBox &text_box);

}  // namespace korvane
