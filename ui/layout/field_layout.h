// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <algorithm>
#include <span>

#include "layout/field_controls.h"
#include "layout/twips.h"

class QLabel;

namespace korvane {

// The main window's size follows its table of fields (field_controls.h), so
// that a new row lands inside the window wherever it is placed, and the
// three fields give the window of the design.

// Picture1's corner in the client area, and the picture that it holds.
inline constexpr int kPicture1Left = 120;
inline constexpr int kPicture1Top = 0;
inline constexpr TwipsArea kImage1Area{0, 120, 870, 870};

// The design's margins: the client area ends 135 twips right of the
// rightmost box (txtBeans) and 120 twips below the lowest (txtPlayer2HP),
// and Picture1 90 twips below its lowest control.
inline constexpr int kClientRightMargin = 135;
inline constexpr int kClientBottomMargin = 120;
inline constexpr int kPicture1BottomMargin = 90;

constexpr int RightOf(const TwipsArea &area) {
    return area.left + area.width;
}
constexpr int BottomOf(const TwipsArea &area) {
    return area.top + area.height;
}

// Picture1 in the client area: it reaches to the right end of the widest of
// its controls, the labels' areas among them, and kPicture1BottomMargin
// below the lowest. The client area may cut off its empty right end: the
// labels' areas are wider than their texts (Label2's area ends 225 twips
// past the client area of the three fields).
constexpr TwipsArea Picture1Area() {
    int right = RightOf(kImage1Area);
    int bottom = BottomOf(kImage1Area);
    for (const FieldControl &control : kFieldControls) {
        right = std::max({right, RightOf(control.box), RightOf(control.label_area)});
        bottom = std::max({bottom, BottomOf(control.box), BottomOf(control.label_area)});
    }
    return {kPicture1Left, kPicture1Top, right, bottom + kPicture1BottomMargin};
}

// The client area that the text boxes need, in pixels: their right and
// bottom edges with the design's margins (3030 x 1365 twips for the three
// fields).
constexpr QSize BoxesClientSize() {
    int right = 0;
    int bottom = 0;
    for (const FieldControl &control : kFieldControls) {
        right = std::max(right, kPicture1Left + RightOf(control.box) + kClientRightMargin);
        bottom = std::max(bottom, kPicture1Top + BottomOf(control.box) + kClientBottomMargin);
    }
    return {Twips(right), Twips(bottom)};
}

// The client area that the fields need, in pixels: BoxesClientSize, grown
// where a label's text, as its font draws it, would come nearer than the
// margins to the edge. The text and not the label's area counts, since the
// areas are wider than their texts. `labels` lie in Picture1, placed.
QSize ClientSize(std::span<const QLabel *const> labels);

constexpr bool Overlap(const TwipsArea &a, const TwipsArea &b) {
    return a.left < RightOf(b) && b.left < RightOf(a) && a.top < BottomOf(b) &&
           b.top < BottomOf(a);
}

// A row whose box lay over another box or over the picture would hide one
// of them, and one left of or above Picture1 would be cut off.
constexpr bool LiesClear(const FieldControl &control) {
    const auto overlaps = [&control](const FieldControl &other) {
        return &other != &control && Overlap(control.box, other.box);
    };
    return control.box.left >= 0 && control.box.top >= 0 && control.label_area.left >= 0 &&
           control.label_area.top >= 0 && !Overlap(control.box, kImage1Area) &&
           std::ranges::none_of(kFieldControls, overlaps);
}
static_assert(std::ranges::all_of(kFieldControls, LiesClear),
              "each row of kFieldControls has its box inside Picture1, clear of the picture "
              "and of every other box");

}  // namespace korvane
