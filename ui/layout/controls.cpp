// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "layout/controls.h"

#include <QFontMetrics>
#include <QLabel>

namespace korvane {

// Equips the windows with labels: one is built in full by MakeLabel, and NarrowToFit, which
// measures the text and font it finds, comes after both are set.
void SetControlIndex(QWidget *control, int index) {
    control->setProperty(kControlIndexProperty, index);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                  const LabelStyle &style) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without a font of its own the label goes on following its parent's.
    if (style.font) {
        label->setFont(*style.font);
    }
    label->setWordWrap(style.word_wrap);
    label->setAutoFillBackground(!style.transparent);
    return label;
}

void NarrowToFit(QLabel &label, int width) {
    QFont font = label.font();
    font.setStretch(QFont::Unstretched);
    // Steps down from 100 to 62 at the narrowest, measuring before each step: text that first fits
    // at 97 takes three. At 62 it may still be too wide.
    for (int stretch = QFont::Unstretched;
         stretch > QFont::ExtraCondensed &&
         QFontMetrics(font).horizontalAdvance(label.text()) > width;
         --stretch) {
        font.setStretch(stretch - 1);
    }
    label.setFont(font);
}

}  // namespace korvane
