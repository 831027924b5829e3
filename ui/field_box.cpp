// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_box.h"

#include <QPainter>

#include "appearance.h"

namespace korvane {

void FieldBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const bool focused = hasFocus();
    const int width = focused ? 2 : 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(focused ? FocusColour(palette()) : EdgeColour(palette()));
    // Four bands along the edges, over what the style drew there.
    const QRect r = rect();
    painter.drawRect(QRect(r.left(), r.top(), r.width(), width));
    painter.drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
    painter.drawRect(QRect(r.left(), r.top(), width, r.height()));
    painter.drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
}

}  // namespace korvane
