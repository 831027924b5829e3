// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace korvane {

// The main window's Picture1: a borderless container that takes the focus
// first. Once the keyboard has been used here (Tab, Shift+Tab, or a key
// pressed while it holds the focus), a focus rectangle in the focus colour
// shows around its visible part while it has the focus, drawn over its
// pictures and labels. Before that, as at start, nothing shows, as Windows
// hides focus cues until the keyboard is used.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowFocus(bool show);

    QWidget *focus_frame_;
    // Once the keyboard has moved the focus, the focus shows from then on,
    // also when it comes back here from a menu.
    bool keyboard_used_ = false;
};

}  // namespace korvane
