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
// Windows the UTF-8 of the command line's wide text, which holds names
// beyond the ANSI code page that argv can't.
class ProgramArguments {
public:
    ProgramArguments(int argc, char *argv[]);
    // `texts` stand for argv's entries after the program's name, one each.
    ProgramArguments(int argc, char *argv[], std::vector<std::string> texts);

    const std::vector<std::string> &All() const { return texts_; }
    // How many of argv's entries the application object may see: the
    // program's name and those before "--". Qt reads its own options
    // (-reverse, -style, ...) wherever they stand, and after "--" every
    // argument is a file's name.
    int QtArgumentCount() const;
    // Once the application object has taken its options out of argv's
    // first QtArgumentCount() entries, leaving `argc`: the arguments that it
    // left, then "--" and every argument after it. Qt takes entries out and
    // moves the others forward, so each one left is known by the entry it
    // was, not by its text: two names beyond the ANSI code page may read
    // alike in argv.
    std::vector<std::string> LeftByQt(int argc, char *argv[]) const;

private:
    std::vector<char *> given_;  // argv's entries as given
    std::vector<std::string> texts_;
};

// The program's command line: at most one save state to open, --help and
// --version. Qt's own options (-platform, -style, ...) are the application
// object's, which takes them out of argv; what they leave is read here.
class CommandLine {
public:
    enum class Outcome { kRun, kHelp, kVersion, kUsageError };

    CommandLine();

    // Before the application object, which opens the display: --help,
    // --version and a usage error need none. Qt's options are words after
    // one dash, each perhaps taking the next argument as its value, so
    // where one may stand only the program's own options are read here
    // (written with two dashes, or as one dash and one character), and the
    // files are left to Parse; kRun then names no file. `arguments` as
    // ProgramArguments::All() gives them.
    Outcome ParseBeforeQt(const std::vector<std::string> &arguments);
    // Once the application object has taken its options: `arguments` as
    // ProgramArguments::LeftByQt() gives them. An option left is one that
    // neither Qt nor the program knows.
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
