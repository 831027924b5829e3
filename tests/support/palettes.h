// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>

namespace korvane::testing {

// The colour schemes that the windows are tried in, besides the style's own
// light one.

// The colours of KDE's Breeze Dark scheme.
inline QPalette DarkPalette() {
    QPalette palette(QColor(49, 54, 59), QColor(32, 35, 38));
    palette.setColor(QPalette::WindowText, QColor(252, 252, 252));
    palette.setColor(QPalette::Base, QColor(27, 30, 32));
    palette.setColor(QPalette::Text, QColor(252, 252, 252));
    palette.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return palette;
}

// A high-contrast black scheme, as Windows has one: white on black, with
// a cyan highlight.
inline QPalette HighContrastPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette palette(white, black, white, white, white, white, white, black, black);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, black);
    return palette;
}

}  // namespace korvane::testing
