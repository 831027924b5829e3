// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/application_identity.h"

#include <QApplication>

#include "widgets/appearance.h"

namespace korvane {

void SetApplicationIdentity() {
    // No organisation or display name is set: Qt would append the display
    // name to every window title.
    QApplication::setApplicationName(QStringLiteral("korvane-editor"));
    // As the executable's version information gives it: "1.00".
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace korvane
