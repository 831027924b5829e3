// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>

#include "appearance.h"
#include "application_identity.h"
#include "command_line.h"
#include "main_form.h"
#include "platform_failure.h"
#include "translations.h"

namespace {

// --help, --version and a usage error, in the user's language: an
// application object without a display carries the translations, and the
// command line is read again with them.
int AnswerOnTerminal(int argc, char *argv[], korvane::Translations &translations) {
    int core_argc = 1;
    QCoreApplication core(core_argc, argv);
    translations.Install();
    korvane::CommandLine command_line;
    switch (command_line.Parse(korvane::ProgramArguments(argc, argv))) {
        case korvane::CommandLine::Outcome::kHelp:
            korvane::ShowCommandLineText(command_line.HelpText(), false);
            return 0;
        case korvane::CommandLine::Outcome::kVersion:
            korvane::ShowCommandLineText(korvane::CommandLine::VersionText(), false);
            return 0;
        case korvane::CommandLine::Outcome::kUsageError:
        case korvane::CommandLine::Outcome::kRun:
            break;
    }
    korvane::ShowCommandLineText(command_line.UsageError(), true);
    return korvane::CommandLine::kUsageErrorStatus;
}

}  // namespace

int main(int argc, char *argv[]) {
    korvane::Translations translations;
    // The command line is read before anything opens a display: --help,
    // --version and a usage error answer on the terminal, also where no
    // window could open. The file's name is kept as the bytes it came as.
    korvane::CommandLine command_line;
    if (command_line.Parse(korvane::ProgramArguments(argc, argv)) !=
        korvane::CommandLine::Outcome::kRun) {
        return AnswerOnTerminal(argc, argv, translations);
    }
    // QApplication opens the display, where Qt aborts if it can open none;
    // the watch turns that into advice. It takes Qt's own options, and sees
    // nothing after "--", which is the file's name.
    int qt_argc = korvane::QtArgumentCount(argc, argv);
    korvane::WatchForPlatformFailure(translations);
    QApplication app(qt_argc, argv);
    korvane::EndPlatformFailureWatch();
    korvane::HintApplicationFont();
    translations.Install();
    korvane::SetApplicationIdentity();
    korvane::MainForm form;
    form.show();
    // A file named on the command line is loaded once the window is up, so
    // that a message about it stands over the window.
    if (const std::optional<std::string> file = command_line.FileName()) {
        QMetaObject::invokeMethod(
            &form, [&form, name = *file] { form.OpenFile(name); }, Qt::QueuedConnection);
    } else if (const std::optional<std::string> unfound = command_line.UnfoundFileName()) {
        QMetaObject::invokeMethod(
            &form, [&form, name = *unfound] { form.TellFileNotFound(name); },
            Qt::QueuedConnection);
    }
    return QApplication::exec();
}
