#include <QApplication>

#include "application_identity.h"
#include "main_form.h"

int main(int argc, char *argv[]) {
    // The program reads no arguments of its own; QApplication takes Qt's.
    QApplication app(argc, argv);
    korvane::SetApplicationIdentity();
    korvane::MainForm form;
    form.show();
    return QApplication::exec();
}
