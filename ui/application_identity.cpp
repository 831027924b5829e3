#include "application_identity.h"

#include <QApplication>

#include "appearance.h"

namespace korvane {

void SetApplicationIdentity() {
    // No organisation or display name is set: Qt would append the display
    // name to every window title.
    QApplication::setApplicationName(QStringLiteral("korvane-editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace korvane
