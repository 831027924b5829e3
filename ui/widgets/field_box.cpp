// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "widgets/field_box.h"

#include <QPainter>

#include "accessibility/line_edit_accessible.h"
#include "accessibility/spoken_notice.h"
#include "widgets/appearance.h"
#include "widgets/edge_drawing.h"

namespace korvane {

FieldBox::FieldBox(QWidget *parent) : QLineEdit(parent) {
    InstallLineEditAccessible();
}

void FieldBox::SetRange(int minimum, int maximum) {
    //: A box's range as a screen reader says it after its value: %1 is the
    //: least value, %2 the greatest ("1 to 32767").
    setAccessibleDescription(tr("%1 to %2").arg(minimum).arg(maximum));
}

void FieldBox::AnnounceCorrection(const QString &sentence) {
    SayToScreenReader(this, sentence);
}

void FieldBox::focusOutEvent(QFocusEvent *event) {
    HideSpokenNotice(this);
    QLineEdit::focusOutEvent(event);
}

void FieldBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const bool focused = hasFocus();
    DrawEdge(painter, rect(), focused ? 2 : 1,
             focused ? FocusColour(palette()) : EdgeColour(palette()));
}

}  // namespace korvane
