#include "appearance.h"

namespace korvane {

QFont DialogFont(qreal point_size, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    return font;
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/korvane/korvane-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/korvane/korvane-32.png"), QSize(32, 32));
    return icon;
}

}  // namespace korvane
