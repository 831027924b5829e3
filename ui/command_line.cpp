// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#ifdef Q_OS_WIN
#include <QMessageBox>
#endif

namespace korvane {

CommandLine::CommandLine() : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()) {
    parser_.setApplicationDescription(
        QStringLiteral("Edits the Beans and the hit points of a Korvane - Quellmark save state."));
    parser_.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("The save state to open, as File > Load would."),
                                  QStringLiteral("[file]"));
}

CommandLine::Outcome CommandLine::Parse(const QStringList &arguments) {
    const QString program =
        QFileInfo(arguments.value(0, QStringLiteral("korvane-editor"))).baseName();
    const auto usage_error = [&](const QString &what) {
        usage_error_ = program + QStringLiteral(": ") + what + QLatin1Char('\n') +
                       QStringLiteral("Usage: ") + program +
                       QStringLiteral(" [options] [file]\n") + QStringLiteral("Try '") + program +
                       QStringLiteral(" --help' for more information.\n");
        return Outcome::kUsageError;
    };
    if (!parser_.parse(arguments)) {
        return usage_error(parser_.errorText());
    }
    if (parser_.isSet(help_)) {
        return Outcome::kHelp;
    }
    if (parser_.isSet(version_)) {
        return Outcome::kVersion;
    }
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1) {
        return usage_error(QStringLiteral("one save state at a time, not %1.").arg(files.size()));
    }
    if (!files.isEmpty()) {
        file_name_ = files.constFirst().isEmpty()
                         ? QString()
                         : QFileInfo(files.constFirst()).absoluteFilePath();
    }
    return Outcome::kRun;
}

void ReportUsageError(const QString &text) {
#ifdef Q_OS_WIN
    QMessageBox::warning(nullptr, QCoreApplication::applicationName(), text.trimmed());
#else
    std::fputs(qPrintable(text), stderr);
#endif
}

}  // namespace korvane
