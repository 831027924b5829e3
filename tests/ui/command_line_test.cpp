// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the program makes of its arguments, read before the application
// object and its display exist.

#include <QByteArrayList>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "command_line.h"
#include "shipped_languages.h"
#include "translations.h"

using namespace korvane;
using Outcome = CommandLine::Outcome;

// Hands lists of argument bytes to CommandLine::Parse() and compares what comes back: the outcome,
// the two file names, the usage error, the version and the help text. The rows of parse_data()
// fill the same six columns, so that parse() can run any of them by one path and then check just
// the parts that belong to the row's outcome. Each test makes a CommandLine of its own. What they
// share is the working folder of the process: parse_data() builds expected names from it, and
// parse() may leave it for a while and has to come back.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("file");  // "-": none named
        QTest::addColumn<QString>("error");    // a part of the usage error
        // Read in a working folder that was removed, and the name told as
        // not found; "-": none.
        QTest::addColumn<bool>("folder_gone");
        QTest::addColumn<QByteArray>("unfound");
        // Relative names are expected joined to this folder, read while the table is built and
        // before a row runs. Started in "/work", "saves/game.zs1" is expected as
        // "/work/saves/game.zs1".
        const QByteArray here = QDir::currentPath().toUtf8();
        // Values are streamed in the order the columns were added, and their types must match too.
        // QByteArray("-") is spelled out because Qt Test stores a bare "-" as a QString, which
        // doesn't fit a QByteArray column.
        const auto run = [](const char *label, const QByteArrayList &arguments,
                            const QByteArray &file) {
            QTest::newRow(label) << arguments << Outcome::kRun << file << QString() << false
                                 << QByteArray("-");
        };
        // The "-" in both name columns just fills the row: parse() compares names for kRun alone.
        const auto refused = [](const char *label, const QByteArrayList &arguments,
                                const char *error) {
            QTest::newRow(label) << arguments << Outcome::kUsageError << QByteArray("-")
                                 << QString::fromUtf8(error) << false << QByteArray("-");
        };
        const auto run_where_gone = [](const char *label, const QByteArrayList &arguments,
                                       const QByteArray &file, const QByteArray &unfound) {
            QTest::newRow(label) << arguments << Outcome::kRun << file << QString() << true
                                 << unfound;
        };
        run("nothing", {}, "-");
        run("absolute file", {"/saves/game.zs1"}, "/saves/game.zs1");
        run("relative file", {"saves/game.zs1"}, here + "/saves/game.zs1");
        run("a name like an option, after --", {"--", "--odd.zs1"}, here + "/--odd.zs1");
        run("one of Qt's options, after --", {"--", "-reverse"}, here + "/-reverse");
        // An empty name is still a name: FileName() has to hold "", where a command line without a
        // file gives "-" through value_or().
        run("empty name", {""}, "");
        run("non-ASCII name", {"/saves/Spielstand \xc3\xa4.zs1"},
            "/saves/Spielstand \xc3\xa4.zs1");
        // A name is bytes: one that isn't UTF-8 stays as it is, never
        // becomes the name with a replacement character in it.
        run("name that isn't UTF-8", {"/saves/bad\xff.zs1"}, "/saves/bad\xff.zs1");
        // "-platform" takes the next argument as its value, while "-style=fusion" carries its own.
        // If "xcb" were left over it would count as a second file, and the row would end as a
        // usage error instead of kRun.
        run("Qt's options are Qt's", {"-reverse", "-platform", "xcb", "-style=fusion", "a.zs1"},
            here + "/a.zs1");
#ifndef Q_OS_WIN
        // Without a working folder a relative name names no file, not one
        // at "/".
        run_where_gone("relative file, the folder removed", {"saves/game.zs1"}, "-",
                       "saves/game.zs1");
        run_where_gone("absolute file, the folder removed", {"/saves/game.zs1"}, "/saves/game.zs1",
                       "-");
        // Unlike a relative name, the empty one isn't joined to a folder, so it comes back as
        // given and isn't told as not found.
        run_where_gone("empty name, the folder removed", {""}, "", "-");
#endif
        QTest::newRow("--help") << QByteArrayList{"--help"} << Outcome::kHelp << QByteArray("-")
                                << QString() << false << QByteArray("-");
        QTest::newRow("-h with a file")
            << QByteArrayList{"-h", "a.zs1"} << Outcome::kHelp << QByteArray("-") << QString()
            << false << QByteArray("-");
        QTest::newRow("--version") << QByteArrayList{"--version"} << Outcome::kVersion
                                   << QByteArray("-") << QString() << false << QByteArray("-");
        // The expected text is looked for as a part of the first line, after the program's name.
        refused("two files", {"a.zs1", "b.zs1"}, "one save state at a time");
        refused("unknown option", {"--bogus"}, "Unknown option 'bogus'");
        refused("Qt's help of its own options", {"--help-all"}, "Unknown option 'help-all'");
        // Short options aren't split into letters: "-hv" is one option named "hv", not -h and -v.
        refused("letters run together", {"-hv"}, "Unknown option 'hv'");
    }

    void parse() {
        QFETCH(QByteArrayList, arguments);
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
        // A failed QVERIFY or QCOMPARE returns from the function at once, so a guard does the way
        // back. It is declared before the temporary folder and thus runs after that one's
        // destructor. Without it the next rows would start in a removed folder.
        const auto back = qScopeGuard([&] { QDir::setCurrent(started_in); });
        QTemporaryDir folder;
        if (folder_gone) {
            QVERIFY(folder.isValid());
            // The folder is entered first and removed second, which leaves the process in a
            // working folder that no longer exists.
            QVERIFY(QDir::setCurrent(folder.path()));
            QVERIFY(folder.remove());
        }
        CommandLine command_line;
        QCOMPARE(command_line.Parse(given), outcome);
        if (outcome == Outcome::kRun) {
            // value_or("-") turns a missing name into the table's sign for none, so one comparison
            // covers both a wrong name and a name where none belongs.
            QCOMPARE(QByteArray::fromStdString(command_line.FileName().value_or("-")), file);
            QCOMPARE(QByteArray::fromStdString(command_line.UnfoundFileName().value_or("-")),
                     unfound);
        }
        if (outcome == Outcome::kUsageError) {
            // value() gives an empty string for a line that isn't there, so a message that is too
            // short fails the checks below instead of reading past the list's end.
            const QStringList lines = command_line.UsageError().split(QLatin1Char('\n'));
            QVERIFY2(lines.value(0).startsWith(QStringLiteral("korvane-editor: ")),
                     qPrintable(lines.value(0)));
            QVERIFY2(lines.value(0).contains(error), qPrintable(lines.value(0)));
            QCOMPARE(lines.value(1), QStringLiteral("Usage: korvane-editor [options] [file]"));
        }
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
        // The words are looked for without their dashes, so a mention anywhere in the help fails
        // the test, not just an entry in the list of options.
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
        // The row's language is installed before the command line is parsed and its help is built;
        // the same object later gives the translated descriptions to look for.
        Translations translations(QLocale(locale), {QStringLiteral(KORVANE_TRANSLATIONS_DIR)}, {});
        translations.Install();
        CommandLine command_line;
        QCOMPARE(command_line.Parse({"--help"}), Outcome::kHelp);
        const QStringList lines = command_line.HelpText().split(QLatin1Char('\n'));
        // Counts the columns of a terminal: a UTF-16 unit from 0x3000 up counts as two, others as
        // one. "file" gives 4 and ファイル gives 8, though both are four characters long.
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
            // The first 16 characters are enough to find a description, even if the rest of it
            // goes on in the next line.
            const QString start = translations.Text("korvane::CommandLine", english).left(16);
            for (const QString &line : lines) {
                if (line.startsWith(QLatin1String("  ")) && line.contains(start)) {
                    // The width of what stands before the description is the column it starts in:
                    // for "  -h, --help  Displays" that is 14.
                    starts << columns(QStringView(line).left(line.indexOf(start)));
                }
            }
        }
        // Each description must be found exactly once. This also has to come before the next
        // check, which reads three entries by index.
        QCOMPARE(starts.size(), 3);
        QVERIFY2(starts[0] == starts[1] && starts[1] == starts[2],
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
