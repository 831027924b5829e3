#include <QApplication>

#include "appearance.h"
#include "main_form.h"

int main(int argc, char *argv[]) {
    // The program reads no arguments of its own; QApplication takes Qt's.
    QApplication app(argc, argv);
    // No organisation or display name is set: Qt would append the display
    // name to every window title.
    QApplication::setWindowIcon(korvane::ProgramIcon());
    korvane::MainForm form;
    form.show();
    return QApplication::exec();
}
