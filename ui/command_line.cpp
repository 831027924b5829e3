// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core_file_name.h"

#ifdef Q_OS_WIN
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace korvane {

// What Qt's application objects take out of argv, by the Qt 6 sources and
// documentation; tests/window/qt_options_test.sh shows each on the
// platform named here, so that one a Qt release drops is noticed.
const std::vector<QtOption> &QtOptions() {
    using enum QtOption::Platform;
    static const std::vector<QtOption> options = {
        {"platform", true, kEvery},
        {"platformpluginpath", true, kEvery},
        {"platformtheme", true, kEvery},
        {"plugin", true, kEvery},
        {"qwindowgeometry", true, kEvery},
        {"qwindowtitle", true, kEvery},
        {"qwindowicon", true, kEvery},
        {"session", true, kEvery},
        {"style", true, kEvery},
        {"stylesheet", true, kEvery},
        {"qmljsdebugger", true, kEvery},
        {"reverse", false, kEvery},
        {"widgetcount", false, kEvery},
        {"testability", false, kEvery},
        {"geometry", true, kX11},
        {"title", true, kX11},
        {"icon", true, kX11},
        {"display", true, kX11},
        {"name", true, kX11},
        {"visual", true, kX11},
        {"nograb", false, kX11},
        {"dograb", false, kX11},
        {"dialogs", true, kWindows},
        {"fontengine", true, kWindows},
        {"darkmode", true, kWindows},
    };
    return options;
}

namespace {

constexpr char kProgramName[] = "korvane-editor";

// A stand-in for an argument that may be a file's name, so that the parser,
// which takes text, never needs its bytes: the argument's index behind a
// character that no option begins with.
QString Placeholder(std::size_t index) {
    return QChar(0x1) + QString::number(index);
}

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

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char *argv[]) {
#ifdef Q_OS_WIN
    static_cast<void>(argc);
    static_cast<void>(argv);
    int count = 0;
    LPWSTR *wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    }
    ::LocalFree(wide);
    return arguments;
#else
    return {argv + std::min(argc, 1), argv + argc};
#endif
}

int QtArgumentCount(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return i;
        }
    }
    return argc;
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
    // Qt's options are single-dash words: "-reverse" is one option, not -r -e ...
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    // Qt's own options are accepted here and left to the application
    // object; their values are Qt's to check.
    for (const QtOption &qt : QtOptions()) {
        QCommandLineOption option(QLatin1String(qt.name), QString(),
                                  qt.takes_value ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
    parser_.addPositionalArgument(
        QCoreApplication::translate("korvane::CommandLine", "file"),
        QCoreApplication::translate("korvane::CommandLine",
                                    "The save state to open, as File > Load would."),
        QCoreApplication::translate("korvane::CommandLine", "[file]"));
}

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string> &arguments) {
    const QString program = QLatin1String(kProgramName);
    const auto usage_error = [&](const QString &what) {
        usage_error_ =
            program + QStringLiteral(": ") + what + QLatin1Char('\n') +
            QCoreApplication::translate("korvane::CommandLine", "Usage: %1 [options] [file]")
                .arg(program) +
            QLatin1Char('\n') +
            QCoreApplication::translate("korvane::CommandLine",
                                        "Try '%1 --help' for more information.")
                .arg(program) +
            QLatin1Char('\n');
        return Outcome::kUsageError;
    };
    QStringList texts{program};
    bool after_options = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const bool option = !after_options && argument.size() > 1 && argument.front() == '-';
        texts << (option ? QString::fromStdString(argument) : Placeholder(i));
        after_options = after_options || argument == "--";
    }
    if (!parser_.parse(texts)) {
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
        return usage_error(QCoreApplication::translate("korvane::CommandLine",
                                                       "one save state at a time, not %1.")
                               .arg(files.size()));
    }
    if (!files.isEmpty()) {
        const std::string &name = arguments.at(files.constFirst().mid(1).toULongLong());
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
