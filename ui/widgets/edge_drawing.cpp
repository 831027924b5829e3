// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "widgets/edge_drawing.h"

#include <QPainter>

namespace korvane {

// Fills four rectangles without a pen, so that each band covers only its own pixels, and restores
// the painter's state for the caller.
void DrawEdge(QPainter &painter, const QRect &r, int width, const QColor &colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRect(r.left(), r.top(), r.width(), width));
    // QRect's bottom() is top + height - 1: at top 0, height 10 and width 2, this band covers rows
    // 8 and 9.
    painter.drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
    painter.drawRect(QRect(r.left(), r.top(), width, r.height()));
    painter.drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
    painter.restore();
}

}  // namespace korvane
