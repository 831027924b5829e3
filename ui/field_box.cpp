// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_box.h"

#include <QPainter>

#include "appearance.h"
#include "edge_drawing.h"

namespace korvane {

void FieldBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const bool focused = hasFocus();
    DrawEdge(painter, rect(), focused ? 2 : 1,
             focused ? FocusColour(palette()) : EdgeColour(palette()));
}

}  // namespace korvane
