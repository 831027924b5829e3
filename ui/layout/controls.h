// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace korvane {

// The controls of a control array share one object name and are told apart
// by an index from 0, kept in this property.
inline constexpr char kControlIndexProperty[] = "index";

void SetControlIndex(QWidget *control, int index);

// How a label differs from the plain one: its own font, text wrapped at its
// width, and no background of its own (the container shows through).
struct LabelStyle {
    std::optional<QFont> font;
    bool word_wrap = false;
    bool transparent = false;
};

// A label as the windows' designs have them: a caption at the top left of
// a fixed area, opaque in the dialog colour unless the style says otherwise.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                  const LabelStyle &style = LabelStyle());

// Narrows `label`'s face, never making it smaller, until its text is at
// most `width` pixels wide or the face is as narrow as Qt makes one.
void NarrowToFit(QLabel &label, int width);

}  // namespace korvane
