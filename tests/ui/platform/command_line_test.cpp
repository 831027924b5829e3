// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the program makes of its arguments, read before the application
// object and its display exist.

#include <QByteArrayList>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "platform/command_line.h"
#include "platform/translations.h"
#include "shipped_languages.h"

using namespace korvane;
using Outcome = CommandLine::Outcome;

// Where a row of the parse table is read.
enum class Stage { kBoth, kBeforeQt, kOnceQtHasRead };
Q_DECLARE_METATYPE(Stage)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is read as the program reads it before the application
    // object (ParseBeforeQt), once Qt has taken its options (Parse, given
    // what Qt left), or both, where no argument can be Qt's and both must
    // come to the same.
    void parse_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("file");  // "-": none named
        QTest::addColumn<QString>("error");    // a part of the usage error
        // Read in a working folder that was removed, and the name told as
        // not found; "-": none.
        QTest::addColumn<bool>("folder_gone");
        QTest::addColumn<QByteArray>("unfound");
        const QByteArray here = QDir::currentPath().toUtf8();
        const auto row = [](const char *label, const QByteArrayList &arguments, Stage stage,
                            Outcome outcome, const QByteArray &file, const char *error = "") {
            QTest::newRow(label) << arguments << stage << outcome << file
                                 << QString::fromUtf8(error) << false << QByteArray("-");
        };
        const auto run = [&](const char *label, const QByteArrayList &arguments,
                             const QByteArray &file) {
            row(label, arguments, Stage::kBoth, Outcome::kRun, file);
        };
        const auto refused = [&](const char *label, const QByteArrayList &arguments,
                                 const char *error, Stage stage = Stage::kBoth) {
            row(label, arguments, stage, Outcome::kUsageError, "-", error);
        };
        const auto run_where_gone = [](const char *label, const QByteArrayList &arguments,
                                       const QByteArray &file, const QByteArray &unfound) {
            QTest::newRow(label) << arguments << Stage::kBoth << Outcome::kRun << file << QString()
                                 << true << unfound;
        };
        run("nothing", {}, "-");
        run("absolute file", {"/saves/game.zs1"}, "/saves/game.zs1");
        run("relative file", {"saves/game.zs1"}, here + "/saves/game.zs1");
        run("a name like an option, after --", {"--", "--odd.zs1"}, here + "/--odd.zs1");
        run("one of Qt's options, after --", {"--", "-reverse"}, here + "/-reverse");
        run("a lone dash is a name", {"-"}, here + "/-");
        run("empty name", {""}, "");
        run("non-ASCII name", {"/saves/Spielstand \xc3\xa4.zs1"},
            "/saves/Spielstand \xc3\xa4.zs1");
        // A name is bytes: one that isn't UTF-8 stays as it is, never
        // becomes the name with a replacement character in it.
        run("name that isn't UTF-8", {"/saves/bad\xff.zs1"}, "/saves/bad\xff.zs1");
#ifndef Q_OS_WIN
        // Without a working folder a relative name names no file, not one
        // at "/".
        run_where_gone("relative file, the folder removed", {"saves/game.zs1"}, "-",
                       "saves/game.zs1");
        run_where_gone("absolute file, the folder removed", {"/saves/game.zs1"}, "/saves/game.zs1",
                       "-");
        run_where_gone("empty name, the folder removed", {""}, "", "-");
#endif
        row("--help", {"--help"}, Stage::kBoth, Outcome::kHelp, "-");
        row("-h with a file", {"-h", "a.zs1"}, Stage::kBoth, Outcome::kHelp, "-");
        row("--version", {"--version"}, Stage::kBoth, Outcome::kVersion, "-");
        refused("two files", {"a.zs1", "b.zs1"}, "one save state at a time");
        refused("two files, one after --", {"a.zs1", "--", "b.zs1"}, "one save state at a time");
        refused("unknown option", {"--bogus"}, "Unknown option 'bogus'");
        refused("Qt's help of its own options", {"--help-all"}, "Unknown option 'help-all'");
        refused("an unknown letter", {"-x", "a.zs1"}, "Unknown option 'x'");
        refused("a value given to --help", {"--help=all"}, "Unexpected value after '--help'");
        // Before Qt, a word after one dash may be one of Qt's options, and
        // the argument after it that option's value: they are Qt's to
        // take, and only the program's own options are read.
        row("Qt's options, before Qt", {"-reverse", "-platform", "xcb", "-style=fusion", "a.zs1"},
            Stage::kBeforeQt, Outcome::kRun, "-");
        row("two names, one perhaps a value of Qt's, before Qt", {"-style", "fusion", "a.zs1"},
            Stage::kBeforeQt, Outcome::kRun, "-");
        row("--help beside Qt's options, before Qt", {"-platform", "xcb", "--help"},
            Stage::kBeforeQt, Outcome::kHelp, "-");
        refused("an unknown option beside Qt's, before Qt", {"-reverse", "--bogus", "a.zs1"},
                "Unknown option 'bogus'", Stage::kBeforeQt);
        row("a word after one dash, before Qt", {"-hv"}, Stage::kBeforeQt, Outcome::kRun, "-");
        // What Qt leaves of its options is no option of Qt's.
        refused("letters run together, left by Qt", {"-hv"}, "Unknown option 'hv'",
                Stage::kOnceQtHasRead);
        refused("a word left by Qt", {"-bogus", "a.zs1"}, "Unknown option 'bogus'",
                Stage::kOnceQtHasRead);
    }

    void parse() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(Stage, stage);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QFETCH(bool, folder_gone);
        QFETCH(QByteArray, unfound);
        std::vector<std::string> given;
        for (const QByteArray &argument : arguments) {
            given.push_back(argument.toStdString());
        }
        const QString started_in = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(started_in); });
        QTemporaryDir folder;
        if (folder_gone) {
            QVERIFY(folder.isValid());
            QVERIFY(QDir::setCurrent(folder.path()));
            QVERIFY(folder.remove());
        }
        for (const bool before_qt : {true, false}) {
            if (stage == (before_qt ? Stage::kOnceQtHasRead : Stage::kBeforeQt)) {
                continue;
            }
            CommandLine command_line;
            QCOMPARE(before_qt ? command_line.ParseBeforeQt(given) : command_line.Parse(given),
                     outcome);
            if (outcome == Outcome::kRun) {
                QCOMPARE(QByteArray::fromStdString(command_line.FileName().value_or("-")), file);
                QCOMPARE(QByteArray::fromStdString(command_line.UnfoundFileName().value_or("-")),
                         unfound);
            }
            if (outcome == Outcome::kUsageError) {
                const QStringList lines = command_line.UsageError().split(QLatin1Char('\n'));
                QVERIFY2(lines.value(0).startsWith(QStringLiteral("korvane-editor: ")),
                         qPrintable(lines.value(0)));
                QVERIFY2(lines.value(0).contains(error), qPrintable(lines.value(0)));
                QCOMPARE(lines.value(1), QStringLiteral("Usage: korvane-editor [options] [file]"));
            }
        }
    }

    // What Qt leaves of argv is known by the entries it leaves, not by their
    // text: on Windows two names beyond the ANSI code page read alike there
    // ("?.zs1"), and the file is the one of the wide command line at the
    // place of the entry left. After "--" everything is kept.
    void theArgumentsThatQtLeavesKeepTheirPlaces() {
        char program[] = "korvane-editor";
        char title[] = "-qwindowtitle";
        char first[] = "?.zs1";
        char second[] = "?.zs1";
        char end[] = "--";
        char after[] = "-reverse";
        char *argv[] = {program, title, first, second, end, after, nullptr};
        const ProgramArguments arguments(
            6, argv, {"-qwindowtitle", "\xc3\xa4.zs1", "\xe3\x82\xbb.zs1", "--", "-reverse"});
        int argc = arguments.QtArgumentCount();
        QCOMPARE(argc, 4);
        // As Qt leaves argv once it has taken -qwindowtitle and its value:
        // the entries kept moved forward, a null after them.
        argv[1] = second;
        argv[2] = nullptr;
        argc = 2;
        QCOMPARE(arguments.LeftByQt(argc, argv),
                 (std::vector<std::string>{"\xe3\x82\xbb.zs1", "--", "-reverse"}));
        // Where Qt took nothing, everything is left as given.
        char *untouched[] = {program, title, first, second, end, after, nullptr};
        const ProgramArguments same(6, untouched, {"-a", "b", "c", "--", "d"});
        QCOMPARE(same.LeftByQt(same.QtArgumentCount(), untouched),
                 (std::vector<std::string>{"-a", "b", "c", "--", "d"}));
    }

    // The help names the program by its own name, lists its own options
    // and no option of Qt's, and points to no help it doesn't give.
    void helpAndVersion() {
        CommandLine command_line;
        QCOMPARE(command_line.Parse({"--help"}), Outcome::kHelp);
        const QString help = command_line.HelpText();
        QVERIFY2(help.startsWith(QStringLiteral("Usage: korvane-editor [options] [file]\n")),
                 qPrintable(help));
        for (const char *shown : {"--help", "--version", "file"}) {
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        }
        for (const char *hidden : {"help-all", "platform", "reverse"}) {
            QVERIFY2(!help.contains(QLatin1String(hidden)), hidden);
        }
        QCOMPARE(CommandLine::VersionText(), QStringLiteral("korvane-editor 1.00\n"));
    }

    // In every language the descriptions of the options and of the file
    // start in one column as a terminal shows them, where a wide character
    // (as in ファイル) takes two.
    void helpDescriptionsLineUp_data() {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : korvane::testing::EnglishAndShippedLanguages()) {
            QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void helpDescriptionsLineUp() {
        QFETCH(QString, locale);
        Translations translations(QLocale(locale), {QStringLiteral(KORVANE_TRANSLATIONS_DIR)}, {});
        translations.Install();
        CommandLine command_line;
        QCOMPARE(command_line.Parse({"--help"}), Outcome::kHelp);
        const QStringList lines = command_line.HelpText().split(QLatin1Char('\n'));
        const auto columns = [](QStringView text) {
            qsizetype count = 0;
            for (const QChar c : text) {
                count += c.unicode() >= 0x3000 ? 2 : 1;
            }
            return count;
        };
        QList<qsizetype> starts;
        for (const char *english :
             {"Displays help on commandline options.", "Displays version information.",
              "The save state to open, as File > Load would."}) {
            const QString start = translations.Text("korvane::CommandLine", english).left(16);
            for (const QString &line : lines) {
                if (line.startsWith(QLatin1String("  ")) && line.contains(start)) {
                    starts << columns(QStringView(line).left(line.indexOf(start)));
                }
            }
        }
        QCOMPARE(starts.size(), 3);
        QVERIFY2(starts[0] == starts[1] && starts[1] == starts[2],
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
