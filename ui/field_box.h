// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace korvane {

// A field's text box: a line edit whose edge stands out from the window in
// every colour scheme (EdgeColour), and turns to the focus colour, twice as
// wide, while the box has the keyboard focus. Styles draw the edge of a line
// edit faintly, and not at all in some dark and high-contrast schemes.
class FieldBox : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldBox(QWidget *parent) : QLineEdit(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace korvane
