// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QDialog>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace korvane {

// The About window: borderless, modeless, owned by no window, centred on
// the screen when created. It keeps the program running while it is open,
// like any other of the program's windows, and is destroyed when closed.
// It is a dialog, so that a screen reader presents it as one. The About
// command (about_command.h) opens it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    // Creates the window whole, with every text it shows, hidden.
    AboutBox();

    // Raises the window and makes it the active window with its Exit
    // button focused, so that Enter or Space closes it at once.
    void BringToFront();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplyTextColours();
    // Exit and Escape: the window closes once the key is up.
    void CloseOnceKeyIsUp();

    QPushButton *exit_button_;
    bool closing_ = false;
    // The labels drawn in a colour of their own, with that colour.
    std::vector<std::pair<QLabel *, QColor>> coloured_labels_;
};

}  // namespace korvane
