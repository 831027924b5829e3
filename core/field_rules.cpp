// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_rules.h"

#include "field_text.h"

namespace korvane {

// The text is read again after the first test because replacing it re-enters
// the rule, and the second test must see what the box now holds. A replaced
// text is a bound, which lies in range, so the nesting ends one level deep.
void ApplyFieldRule(const SaveStateField &field, TextBox &text_box) {
    if (ParseFieldText(text_box.Text()) > static_cast<double>(field.maximum)) {
        text_box.SetText(FormatFieldValue(field.maximum));
    }
    if (ParseFieldText(text_box.Text()) < static_cast<double>(field.minimum)) {
        text_box.SetText(FormatFieldValue(field.minimum));
    }
}

}  // namespace korvane
