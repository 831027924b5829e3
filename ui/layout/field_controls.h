// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "layout/twips.h"
#include "save_state_field.h"

namespace korvane {

// A field as the main window shows it: its text box and the label above it,
// placed in twips inside Picture1. The label also names the box to a screen
// reader, which hears one of the two sentences when a field rule has held the
// value at a bound ("%1" is the bound's text).
struct FieldControl {
    std::string_view field;  // the name of the field's row in kSaveStateFields
    const char *text_box;    // the box's object name
    TwipsArea box;
    int max_length;       // characters the box takes
    const char *label;    // the label's object name
    int label_index;      // its index in a control array, or -1
    const char *caption;  // in English, which the window translates
    TwipsArea label_area;
    const char *held_at_most;   // the greatest value replaced what was typed
    const char *held_at_least;  // the least value did
};

// The translation context of the captions and the sentences.
inline constexpr const char *kFieldControlsContext = "korvane::MainForm";

// Any length: QLineEdit would cut a long paste at its default of 32767
// characters and so change the value it reads.
inline constexpr int kAnyLength = std::numeric_limits<int>::max();

// One row per field. The rows are in the window's Tab order, which is also
// the order of creation, so later labels lie above earlier ones ("Beans"
// overlaps the right end of "Player 1 HP" and shows whole) and every text
// box above every label.
// clang-format off
inline constexpr std::array kFieldControls{
    //           field        text box        box                   length
    //           label     index  caption (translated by the window)  label area
    //           held at the most, held at the least (spoken, translated by the window),
    //           each with its comment for translators
    FieldControl{"Player1HP", "txtPlayer1HP", {960, 360, 975, 285}, kAnyLength,
                 "Label1", 0,     QT_TRANSLATE_NOOP("korvane::MainForm", "Player 1 HP"), {960, 120, 1335, 255},
                 //: Said by a screen reader when the box was held at its greatest value: %1 is
                 //: that value, a number, and the sentence names the field (Player 1 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the most Player 1 HP can hold"),
                 //: Said by a screen reader when the box was held at its least value: %1 is
                 //: that value, a number, and the sentence names the field (Player 1 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the least Player 1 HP can hold")},
    FieldControl{"Player2HP", "txtPlayer2HP", {960, 960, 975, 285}, kAnyLength,
                 "Label1", 1,     QT_TRANSLATE_NOOP("korvane::MainForm", "Player 2 HP"), {960, 720, 1335, 255},
                 //: Said by a screen reader when the box was held at its greatest value: %1 is
                 //: that value, a number, and the sentence names the field (Player 2 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the most Player 2 HP can hold"),
                 //: Said by a screen reader when the box was held at its least value: %1 is
                 //: that value, a number, and the sentence names the field (Player 2 HP).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the least Player 2 HP can hold")},
    FieldControl{"Beans",     "txtBeans",     {2160, 360, 615, 285}, 3,
                 "Label2", -1,    QT_TRANSLATE_NOOP("korvane::MainForm", "Beans"), {2160, 120, 975, 255},
                 //: Said by a screen reader when the box was held at its greatest value: %1 is
                 //: that value, a number, and the sentence names the field (Beans).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the most Beans can hold"),
                 //: Said by a screen reader when the box was held at its least value: %1 is
                 //: that value, a number, and the sentence names the field (Beans).
                 QT_TRANSLATE_NOOP("korvane::MainForm", "%1, the least Beans can hold")},
};
// clang-format on

// Every field has exactly one row here, and every row a field.
static_assert(kFieldControls.size() == kFieldCount,
              "each row of kSaveStateFields needs one row in kFieldControls");
static_assert(std::ranges::all_of(kSaveStateFields,
                                  [](const SaveStateField &field) {
                                      return std::ranges::count(kFieldControls, field.name,
                                                                &FieldControl::field) == 1;
                                  }),
              "each row of kFieldControls names a different row of kSaveStateFields");
// A spoken correction says the value that the box now holds.
constexpr bool HasValuePlace(std::string_view sentence) {
    return sentence.find("%1") != std::string_view::npos;
}
static_assert(std::ranges::all_of(kFieldControls,
                                  [](const FieldControl &control) {
                                      return HasValuePlace(control.held_at_most) &&
                                             HasValuePlace(control.held_at_least);
                                  }),
              "each row's spoken corrections have a place for the value, %1");

}  // namespace korvane
