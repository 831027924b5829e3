// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

namespace korvane {

// Window layouts are given in twips (1/1440 inch). At 96 dots per inch a
// pixel is 15 twips; Qt's device-independent pixels keep that true on a
// high-density screen, where Qt scales the whole window.
constexpr int Twips(int twips) {
    return twips / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// A control's place as a window's design gives it, in twips.
struct TwipsArea {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect TwipsRect(const TwipsArea &area) {
    return TwipsRect(area.left, area.top, area.width, area.height);
}

}  // namespace korvane
