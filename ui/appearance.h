// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

class QWidget;

namespace korvane {

// "MS Sans Serif" at the given size, or the nearest sans-serif face where
// the desktop has no such face.
QFont DialogFont(qreal point_size, bool bold = false);

// The program icon, at 16 x 16 and 32 x 32 pixels.
QIcon ProgramIcon();

// A picture of the program's resources at its own logical size. Where
// `device_pixel_ratio` is above 1 and a double-resolution form ("@2x")
// is there, that one, so that a high-density screen shows it sharp.
QPixmap Artwork(const QString &path, const QSize &size, qreal device_pixel_ratio);

// The desktop colour that the About window's web and e-mail addresses are
// drawn in. Qt's palette has no desktop colour, so the classic one stands.
inline constexpr QColor kDesktopColour{58, 110, 165};

// The contrast that ordinary text needs to be read with ease (WCAG 2).
inline constexpr double kReadableContrast = 4.5;

// The contrast that the edge of a control needs to be seen against what
// lies around it (WCAG 2, 1.4.11).
inline constexpr double kVisibleEdgeContrast = 3.0;

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// `wanted` itself where it reads well on `background`; otherwise the
// nearest lighter (on a dark background) or darker form of the same hue
// that reaches kReadableContrast. A fixed text colour chosen for a light
// window stays legible in a dark colour scheme this way.
QColor ReadableColour(const QColor &wanted, const QColor &background);

// Gives `label` the text colour `wanted`, in the form that reads on
// `background` (ReadableColour), and every other colour from its window.
void SetTextColour(QWidget &label, const QColor &wanted, const QColor &background);

// The colour of a control's edge from the palette's own roles: the nearest
// mix of the window colour towards the window's text colour that reaches
// kVisibleEdgeContrast against the window, so that a text box stays in sight
// in light, dark and high-contrast schemes alike.
QColor EdgeColour(const QPalette &palette);

// The colour that marks the keyboard focus: the palette's highlight where it
// reaches kVisibleEdgeContrast against the window, its text colour otherwise.
QColor FocusColour(const QPalette &palette);

}  // namespace korvane
