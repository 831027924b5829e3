// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The program's arguments after its name, each as the bytes of a file name
// that the core takes: on Linux the bytes the system gave, which need not be
// UTF-8 (a name is bytes there, and decoding it would name another file); on
// Windows the UTF-8 of the command line's wide text.
std::vector<std::string> ProgramArguments(int argc, char *argv[]);

// How many of argv's entries the application object may see: those before
// "--". Qt reads its own options (-reverse, -style, ...) wherever they stand,
// and after "--" every argument is a file's name.
int QtArgumentCount(int argc, char *argv[]);

// One of the options that Qt's application objects read from the command
// line, and the platforms whose Qt takes it.
struct QtOption {
    enum class Platform { kEvery, kX11, kWindows };
    const char *name;
    bool takes_value;
    Platform platform;
};

// Qt has no public list of its options: this is the program's copy.
const std::vector<QtOption> &QtOptions();

// The program's command line: at most one save state to open, --help and
// --version, read before any window or display is opened. Qt's own options
// (-platform, -style, ...) are accepted here and left to the application
// object.
class CommandLine {
public:
    enum class Outcome { kRun, kHelp, kVersion, kUsageError };

    CommandLine();

    // `arguments` as ProgramArguments gives them.
    Outcome Parse(const std::vector<std::string> &arguments);

    // kRun: the file to open, as the core takes its name, made absolute
    // against the current folder; none when no file was named. An empty name
    // stays empty, and Load's message for a missing name answers it.
    std::optional<std::string> FileName() const { return file_name_; }
    // kRun: a relative name given while the working folder is gone, as it
    // was given. It names no file, so nothing is opened and the user is told
    // that it can't be found; FileName() is then none.
    std::optional<std::string> UnfoundFileName() const { return unfound_file_name_; }
    // kUsageError: what is wrong and how the program is called, one line
    // each, for standard error.
    QString UsageError() const { return usage_error_; }
    // kHelp and kVersion: the text to show, naming the program by its own
    // name, not by the path that started it.
    QString HelpText() const;
    static QString VersionText();

    // The exit status of a usage error, as command-line tools give it.
    static constexpr int kUsageErrorStatus = 2;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    std::optional<std::string> file_name_;
    std::optional<std::string> unfound_file_name_;
    QString usage_error_;
};

// Shows a text of the command line: on standard output (standard error for
// an error), or in a message box on Windows, where a windowed program has no
// terminal. Needs no application object.
void ShowCommandLineText(const QString &text, bool error);

}  // namespace korvane
