#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

namespace korvane {

// "MS Sans Serif" at the given size, or the nearest sans-serif face where
// the desktop has no such face.
QFont DialogFont(qreal point_size, bool bold = false);

// The program icon, at 16 x 16 and 32 x 32 pixels.
QIcon ProgramIcon();

// The desktop colour that the About window's web and e-mail addresses are
// drawn in. Qt's palette has no desktop colour, so the classic one stands.
inline constexpr QColor kDesktopColour{58, 110, 165};

}  // namespace korvane
