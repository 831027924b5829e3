// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QMetaObject>

#include "application_identity.h"
#include "command_line.h"
#include "main_form.h"
#include "platform_failure.h"

int main(int argc, char *argv[]) {
    // QApplication opens the display, where Qt aborts if it can open none;
    // the watch turns that into advice. It takes Qt's own options; the rest
    // are the program's.
    korvane::WatchForPlatformFailure();
    QApplication app(argc, argv);
    korvane::EndPlatformFailureWatch();
    korvane::SetApplicationIdentity();
    korvane::CommandLine command_line;
    switch (command_line.Parse(QCoreApplication::arguments())) {
        case korvane::CommandLine::Outcome::kHelp:
            command_line.ShowHelp();
        case korvane::CommandLine::Outcome::kVersion:
            command_line.ShowVersion();
        case korvane::CommandLine::Outcome::kUsageError:
            korvane::ReportUsageError(command_line.UsageError());
            return korvane::CommandLine::kUsageErrorStatus;
        case korvane::CommandLine::Outcome::kRun:
            break;
    }
    korvane::MainForm form;
    form.show();
    // A file named on the command line is loaded once the window is up, so
    // that a message about it stands over the window.
    if (const std::optional<QString> file = command_line.FileName()) {
        QMetaObject::invokeMethod(
            &form, [&form, name = *file] { form.OpenFile(name); }, Qt::QueuedConnection);
    }
    return QApplication::exec();
}
