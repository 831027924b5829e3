// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>

#include "platform/application_identity.h"
#include "platform/command_line.h"
#include "platform/platform_failure.h"
#include "platform/translations.h"
#include "widgets/appearance.h"
#include "windows/main_form.h"

namespace {

// The help, the version or a usage error, as the command line asks: on the
// terminal, or in a message box on Windows. The exit status.
int Answer(const korvane::CommandLine &command_line, korvane::CommandLine::Outcome outcome) {
    switch (outcome) {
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

// The same before the display, in the user's language: an application
// object without a display carries the translations, and the command line
// is read again with them.
int AnswerWithoutDisplay(const korvane::ProgramArguments &arguments, char *argv[],
                         korvane::Translations &translations) {
    int core_argc = 1;
    QCoreApplication core(core_argc, argv);
    translations.Install();
    korvane::CommandLine command_line;
    return Answer(command_line, command_line.ParseBeforeQt(arguments.All()));
}

}  // namespace

int main(int argc, char *argv[]) {
    korvane::Translations translations;
    const korvane::ProgramArguments arguments(argc, argv);
    // --help, --version and a usage error answer on the terminal before
    // anything opens a display, also where no window could open.
    if (korvane::CommandLine().ParseBeforeQt(arguments.All()) !=
        korvane::CommandLine::Outcome::kRun) {
        return AnswerWithoutDisplay(arguments, argv, translations);
    }
    // QApplication opens the display, where Qt aborts if it can open none;
    // the watch turns that into advice. It takes Qt's own options, and sees
    // nothing after "--", which is the file's name.
    int qt_argc = arguments.QtArgumentCount();
    korvane::WatchForPlatformFailure(translations);
    QApplication app(qt_argc, argv);
    korvane::EndPlatformFailureWatch();
    korvane::HintApplicationFont();
    translations.Install();
    // What Qt left, and what follows "--": the file's name, kept as the
    // bytes it came as, or an option that neither Qt nor the program knows.
    korvane::CommandLine command_line;
    const korvane::CommandLine::Outcome outcome =
        command_line.Parse(arguments.LeftByQt(qt_argc, argv));
    if (outcome != korvane::CommandLine::Outcome::kRun) {
        return Answer(command_line, outcome);
    }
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
