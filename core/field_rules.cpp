#include "field_rules.h"

#include "field_text.h"
#include "save_state_field.h"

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

// The minimums are the field table's: 1 for both hit-point fields, 0 for
// Beans. The maxima come from the callers, which take them from the table.
static_assert(kPlayer1HP.minimum == kPlayer2HP.minimum);

void ControlInput(TextBox &text_box, std::int16_t maximum) {
    HoldInRange(text_box, kPlayer1HP.minimum, maximum);
}

void ControlInput2(TextBox &text_box, std::int16_t maximum) {
    HoldInRange(text_box, kBeans.minimum, maximum);
}

}  // namespace korvane
