#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace korvane {

// The About window: borderless, modeless, owned by no window, centred on
// the screen when created. It keeps the program running while it is open,
// like any other of the program's windows, and is destroyed when closed.
class AboutBox : public QWidget {
    Q_OBJECT

public:
    // Creates the window with its design-time contents, hidden: the four
    // "Template" captions and the second credit and e-mail rows not shown.
    AboutBox();

private:
    friend void ShowAboutBox();

    QLabel *lbl_program_name_;
    QLabel *lbl_program_type_;
    QLabel *lbl_program_version_;
    QLabel *label6_1_;
    QLabel *lbl_email1_1_;
    QLabel *lbl_email_adress1_1_;
    QLabel *label7_;
};

// The About command: fills the open About window, or a new one, and shows
// it; returns at once.
void ShowAboutBox();

}  // namespace korvane
