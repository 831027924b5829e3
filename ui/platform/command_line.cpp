// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>

#include "adapters/core_file_name.h"

#ifdef Q_OS_WIN
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace korvane {

namespace {

constexpr char kProgramName[] = "korvane-editor";

// The name made absolute against the working folder; none when a relative
// name has no working folder to be taken from (it was removed), where "/"
// would stand in for it and name another file.
std::optional<std::string> Absolute(const std::string &name) {
#ifdef Q_OS_WIN
    return ToCoreFileName(QFileInfo(QString::fromStdString(name)).absoluteFilePath());
#else
    if (name.starts_with('/')) {
        return name;
    }
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).native();
    if (error || !folder.starts_with('/')) {
        return std::nullopt;
    }
    return folder + (folder.ends_with('/') ? "" : "/") + name;
#endif
}

// An entry of argv as the core takes a name: its bytes, on Windows read in
// the ANSI code page.
std::string FromArgv(const char *argument) {
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(argument).toStdString();
#else
    return argument;
#endif
}

std::vector<std::string> SystemTexts(int argc, char *argv[]) {
    std::vector<std::string> texts;
#ifdef Q_OS_WIN
    int count = 0;
    LPWSTR *wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        texts.push_back(QString::fromWCharArray(wide[i]).toStdString());
    }
    ::LocalFree(wide);
    if (count == argc) {
        return texts;
    }
    // The C runtime split the line otherwise: argv it is.
    texts.clear();
#endif
    for (int i = 1; i < argc; ++i) {
        texts.push_back(FromArgv(argv[i]));
    }
    return texts;
}

bool IsOption(const std::string &argument) {
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char *argv[])
    : ProgramArguments(argc, argv, SystemTexts(argc, argv)) {}

ProgramArguments::ProgramArguments(int argc, char *argv[], std::vector<std::string> texts)
    : given_(argv, argv + argc), texts_(std::move(texts)) {}

int ProgramArguments::QtArgumentCount() const {
    const auto end = std::ranges::find(texts_, "--");
    return 1 + static_cast<int>(end - texts_.begin());
}

std::vector<std::string> ProgramArguments::LeftByQt(int argc, char *argv[]) const {
    const auto qt_end = given_.begin() + QtArgumentCount();
    std::vector<std::string> left;
    auto next = given_.begin() + 1;
    for (int i = 1; i < argc; ++i) {
        const auto entry = std::find(next, qt_end, argv[i]);
        if (entry == qt_end) {
            left.push_back(FromArgv(argv[i]));  // not one of argv's as given
            continue;
        }
        left.push_back(texts_[static_cast<std::size_t>(entry - given_.begin() - 1)]);
        next = entry + 1;
    }
    left.insert(left.end(), texts_.begin() + (qt_end - given_.begin() - 1), texts_.end());
    return left;
}

namespace {

// How many columns a terminal gives the text: two for an East Asian wide
// or full-width character ("ファイル" takes eight), one for any other.
qsizetype Columns(QStringView text) {
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                          (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                          (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// Qt pads the names of the options and arguments to one width in
// characters, so a description after a name in wide characters starts
// further right than the others. `column` is where Qt starts them; the
// descriptions are lined up again after the widest name as a terminal
// shows it.
QString AlignedByColumns(const QString &help, qsizetype column) {
    QStringList lines = help.split(QLatin1Char('\n'));
    const auto is_entry = [&](const QString &line) {
        return line.size() > column && line.startsWith(QLatin1String("  ")) && line[2] != u' ';
    };
    const auto is_continuation = [&](const QString &line) {
        return line.size() > column && line.left(column).trimmed().isEmpty();
    };
    qsizetype widest = 0;
    for (const QString &line : lines) {
        if (is_entry(line)) {
            widest = std::max(widest, Columns(QStringView(line).left(column).trimmed()));
        }
    }
    const qsizetype aligned = 2 + widest + 1;
    if (aligned == column) {
        return help;
    }
    for (QString &line : lines) {
        if (is_entry(line)) {
            const QString name = line.left(column).trimmed();
            line = QLatin1String("  ") + name + QString(aligned - 2 - Columns(name), u' ') +
                   line.mid(column);
        } else if (is_continuation(line)) {
            line = QString(aligned, u' ') + line.mid(column);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

CommandLine::CommandLine()
    : help_(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
            QCoreApplication::translate("korvane::CommandLine",
                                        "Displays help on commandline options.")),
      version_(
          QStringList{QStringLiteral("v"), QStringLiteral("version")},
          QCoreApplication::translate("korvane::CommandLine", "Displays version information.")) {
    parser_.setApplicationDescription(QCoreApplication::translate(
        "korvane::CommandLine",
        "Edits the Beans and the hit points of a Korvane - Quellmark save state."));
    // A word after one dash is one option, as Qt's are: "-hv" is no -h -v.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addPositionalArgument(
        QCoreApplication::translate("korvane::CommandLine", "file"),
        QCoreApplication::translate("korvane::CommandLine",
                                    "The save state to open, as File > Load would."),
        //: The file in the usage line of --help, which may be left out.
        QCoreApplication::translate("korvane::CommandLine", "[file]"));
}

CommandLine::Outcome CommandLine::ParseBeforeQt(const std::vector<std::string> &arguments) {
    const auto end = std::ranges::find(arguments, "--");
    const auto may_be_qts = [](const std::string &argument) {
        return argument.size() > 2 && argument[0] == '-' && argument[1] != '-';
    };
    if (std::none_of(arguments.begin(), end, may_be_qts)) {
        return Parse(arguments);
    }
    std::vector<std::string> own;
    std::copy_if(
        arguments.begin(), end, std::back_inserter(own),
        [&](const std::string &argument) { return IsOption(argument) && !may_be_qts(argument); });
    return Parse(own);
}

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string> &arguments) {
    const QString program = QLatin1String(kProgramName);
    const auto usage_error = [&](const QString &what) {
        usage_error_ =
            program + QStringLiteral(": ") + what + QLatin1Char('\n') +
            //: %1 is the program's command, "korvane-editor"; the words in brackets
            //: are what may follow it.
            QCoreApplication::translate("korvane::CommandLine", "Usage: %1 [options] [file]")
                .arg(program) +
            QLatin1Char('\n') +
            //: %1 is the program's command, "korvane-editor".
            QCoreApplication::translate("korvane::CommandLine",
                                        "Try '%1 --help' for more information.")
                .arg(program) +
            QLatin1Char('\n');
        return Outcome::kUsageError;
    };
    file_name_.reset();
    unfound_file_name_.reset();
    // The parser is given the options alone: a file's name stays the bytes
    // it came as.
    QStringList options{program};
    std::vector<std::string> files;
    bool after_options = false;
    for (const std::string &argument : arguments) {
        if (!after_options && argument == "--") {
            after_options = true;
        } else if (!after_options && IsOption(argument)) {
            options << QString::fromStdString(argument);
        } else {
            files.push_back(argument);
        }
    }
    if (!parser_.parse(options)) {
        return usage_error(parser_.errorText());
    }
    if (parser_.isSet(help_)) {
        return Outcome::kHelp;
    }
    if (parser_.isSet(version_)) {
        return Outcome::kVersion;
    }
    if (files.size() > 1) {
        //: Follows "korvane-editor: " when more than one file was given; %1 is
        //: how many (2 or more).
        return usage_error(QCoreApplication::translate("korvane::CommandLine",
                                                       "one save state at a time, not %1.")
                               .arg(files.size()));
    }
    if (!files.empty()) {
        const std::string &name = files.front();
        if (name.empty()) {
            file_name_ = std::string();
        } else if (std::optional<std::string> absolute = Absolute(name)) {
            file_name_ = std::move(absolute);
        } else {
            unfound_file_name_ = name;
        }
    }
    return Outcome::kRun;
}

QString CommandLine::HelpText() const {
    // The parser names the program in its first line by the path that
    // started it, or by a stand-in when there is no application object,
    // whatever the words around it are in the user's language.
    QString text = parser_.helpText();
    const QString named_as = QCoreApplication::instance() != nullptr
                                 ? QCoreApplication::arguments().value(0)
                                 : QStringLiteral("<executable_name>");
    const qsizetype at = text.indexOf(named_as);
    if (!named_as.isEmpty() && at >= 0 && at < text.indexOf(QLatin1Char('\n'))) {
        text.replace(at, named_as.size(), QLatin1String(kProgramName));
    }
    // Qt starts every description in one column: the one after the names of
    // --help and the spaces that follow them.
    const QString help_names = QStringLiteral("  -h, --help, -?");
    const qsizetype help_line = text.indexOf(QLatin1Char('\n') + help_names);
    if (help_line >= 0) {
        qsizetype column = help_names.size();
        while (help_line + 1 + column < text.size() && text[help_line + 1 + column] == u' ') {
            ++column;
        }
        text = AlignedByColumns(text, column);
    }
    return text;
}

QString CommandLine::VersionText() {
    return QLatin1String(kProgramName) + QLatin1Char(' ') + QStringLiteral(KORVANE_VERSION_TEXT) +
           QLatin1Char('\n');
}

void ShowCommandLineText(const QString &text, bool error) {
#ifdef Q_OS_WIN
    const std::wstring message = text.trimmed().toStdWString();
    ::MessageBoxW(nullptr, message.c_str(), L"korvane-editor",
                  MB_OK | (error ? MB_ICONWARNING : MB_ICONINFORMATION));
#else
    std::fputs(text.toLocal8Bit().constData(), error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
#endif
}

}  // namespace korvane
