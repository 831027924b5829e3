// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace korvane {

// A field's text box: a line edit whose edge stands out from the window in
// every colour scheme (EdgeColour), and turns to the focus colour, twice as
// wide, while the box has the keyboard focus. Styles draw the edge of a line
// edit faintly, and not at all in some dark and high-contrast schemes.
//
// To a screen reader the box names its range in its accessible description,
// and says so when a field rule has replaced what was typed.
class FieldBox : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldBox(QWidget *parent);

    // The values the box holds, as its accessible description: "0 to 255".
    void SetRange(int minimum, int maximum);
    // Has a screen reader say SENTENCE, which tells that a field rule
    // replaced the text that was typed or pasted, and with what.
    void AnnounceCorrection(const QString &sentence);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace korvane
