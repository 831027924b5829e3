// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvane {

// The program's command line: at most one save state to open, --help and
// --version. Qt's own options (-platform, -style, ...) are taken by the
// application object before this sees the arguments.
class CommandLine {
public:
    enum class Outcome { kRun, kHelp, kVersion, kUsageError };

    CommandLine();

    // `arguments` as QCoreApplication::arguments() gives them, the
    // program's name first.
    Outcome Parse(const QStringList &arguments);

    // kRun: the file to open, made absolute against the current folder;
    // none when no file was named. An empty name stays empty, and Load's
    // message for a missing name answers it.
    std::optional<QString> FileName() const { return file_name_; }
    // kUsageError: what is wrong and how the program is called, one line
    // each, for standard error.
    QString UsageError() const { return usage_error_; }

    // Show the help or the version where Qt's parser shows them (standard
    // output; a message box on Windows) and end the program with status 0.
    [[noreturn]] void ShowHelp() { parser_.showHelp(0); }
    [[noreturn]] void ShowVersion() { parser_.showVersion(); }

    // The exit status of a usage error, as command-line tools give it.
    static constexpr int kUsageErrorStatus = 2;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    std::optional<QString> file_name_;
    QString usage_error_;
};

// Tells the user of a usage error: on standard error, or in a message box on
// Windows, where a windowed program has none.
void ReportUsageError(const QString &text);

}  // namespace korvane
