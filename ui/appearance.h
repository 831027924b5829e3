#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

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

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// `wanted` itself where it reads well on `background`; otherwise the
// nearest lighter (on a dark background) or darker form of the same hue
// that reaches kReadableContrast. A fixed text colour chosen for a light
// window stays legible in a dark colour scheme this way.
QColor ReadableColour(const QColor &wanted, const QColor &background);

}  // namespace korvane
