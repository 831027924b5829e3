// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "layout/field_layout.h"

#include <QFontMetrics>
#include <QLabel>

namespace korvane {

QSize ClientSize(std::span<const QLabel *const> labels) {
    QSize size = BoxesClientSize();
    for (const QLabel *label : labels) {
        // The labels' texts start at the top left of their areas, on one
        // line, and are cut at the area's edges.
        const QFontMetrics metrics = label->fontMetrics();
        const int text_width = std::max(metrics.horizontalAdvance(label->text()),
                                        metrics.boundingRect(label->text()).width());
        const QPoint corner = label->pos() + label->parentWidget()->pos();
        const int right = corner.x() + std::min(text_width, label->width());
        const int bottom = corner.y() + std::min(metrics.height(), label->height());
        size = size.expandedTo(
            QSize(right + Twips(kClientRightMargin), bottom + Twips(kClientBottomMargin)));
    }
    return size;
}

}  // namespace korvane
