#pragma once

#include <cstdint>

#include "text_box.h"

namespace korvane {

// The rules run after every change of a field's text. A text whose value lies
// above `maximum` is replaced whole by the maximum's text, then one below the
// minimum by the minimum's text. A text in range is never touched, however it
// is written ("007", "12abc"), and no key is ever refused.

// Hit points: minimum 1 (the field table's), so no player is left at 0 or
// below.
void ControlInput(TextBox &text_box, std::int16_t maximum);

// Beans: minimum 0 (the field table's).
void ControlInput2(TextBox &text_box, std::int16_t maximum);

}  // namespace korvane
