// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_rules.h"

#include "field_text.h"

namespace korvane {
namespace {

// The text is read again after the first test because replacing it re-enters
// the rule, and the second test must see what the box now holds. A replaced
// text is a bound, which lies in range, so the nesting ends one level deep.
void HoldInRange(TextBox &text_box, std::int16_t minimum, std::int16_t maximum) {
    if (ParseFieldText(text_box.Text()) > static_cast<double>(maximum)) {
        text_box.SetText(FormatFieldValue(maximum));
    }
    if (ParseFieldText(text_box.Text()) < static_cast<double>(minimum)) {
        text_box.SetText(FormatFieldValue(minimum));
    }
}

}  // namespace

void ControlInput(TextBox &text_box, std::int16_t maximum) {
    HoldInRange(text_box, kHitPointsMinimum, maximum);
}

void ControlInput2(TextBox &text_box, std::int16_t maximum) {
    HoldInRange(text_box, kBeansMinimum, maximum);
}

void ApplyFieldRule(const SaveStateField &field, TextBox &text_box) {
    HoldInRange(text_box, field.minimum, field.maximum);
}

}  // namespace korvane
