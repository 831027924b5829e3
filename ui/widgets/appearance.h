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
// the desktop has no such face; hinted as kTextHinting says.
QFont DialogFont(qreal point_size, bool bold = false);

// How every text of the program is hinted: by each face's own instructions
// (Liberation Sans and VL Gothic have them), in crisp stems as the windows
// were drawn. The desktop's usual light hinting goes through FreeType's
// autohinter instead, which, at the first Japanese character drawn, loads
// dozens of reference ideographs of the Japanese face to measure its
// heights; they lie all over the 4 MB font file, and each one read maps
// 64 KiB of it (the kernel maps the pages around a page read): 1.8 MiB more
// resident memory at the start, for what the window never shows. Windows
// draws the text itself, as it always has.
#ifdef Q_OS_WIN
inline constexpr QFont::HintingPreference kTextHinting = QFont::PreferDefaultHinting;
#else
inline constexpr QFont::HintingPreference kTextHinting = QFont::PreferFullHinting;
#endif

// The application's font (menus, Qt's dialogs) hinted as kTextHinting says.
// Called once the application object exists.
void HintApplicationFont();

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
