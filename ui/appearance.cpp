#include "appearance.h"

namespace korvane {

QFont DialogFont(qreal point_size, bool bold) {
    QFont font;
    // Where MS Sans Serif is missing, a face of Arial's metrics comes
    // nearest to its narrow letters; the desktop's sans-serif comes last.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial")});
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
