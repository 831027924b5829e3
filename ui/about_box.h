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
// It is a dialog, so that a screen reader presents it as one.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    // Creates the window with its design-time contents, hidden: the four
    // "Template" captions and the second credit and e-mail rows not shown.
    AboutBox();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend void ShowAboutBox();
    friend void KeepAboutBoxAfterMainWindow();

    void ApplyTextColours();
    // A screen reader says the window's name and description when it opens:
    // the description holds every text of the window in reading order, the
    // short rows too, which it would otherwise pass over.
    void DescribeForScreenReaders();

    QPushButton *cmd_exit_;
    QLabel *lbl_program_name_;
    QLabel *lbl_program_type_;
    QLabel *lbl_program_version_;
    QLabel *label6_1_;
    QLabel *lbl_email1_1_;
    QLabel *lbl_email_adress1_1_;
    QLabel *label7_;
    // The labels drawn in a colour of their own, with that colour.
    std::vector<std::pair<QLabel *, QColor>> coloured_labels_;
};

// The About command: fills the open About window, or a new one, shows it
// and makes it the active window; returns at once.
void ShowAboutBox();

// For the main window as it closes: the About window, if it is open, stays
// on its own and becomes the active window, so that the keyboard reaches
// its Exit button.
void KeepAboutBoxAfterMainWindow();

}  // namespace korvane
