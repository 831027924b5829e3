// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the program makes of its arguments, once Qt has taken its own.

#include <QDir>
#include <QTest>

#include "command_line.h"

using namespace korvane;
using Outcome = CommandLine::Outcome;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("file");   // "-": none named
        QTest::addColumn<QString>("error");  // a part of the usage error
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{} << Outcome::kRun << "-"
                                 << "";
        QTest::newRow("absolute file")
            << QStringList{"/saves/game.zs1"} << Outcome::kRun << "/saves/game.zs1"
            << "";
        QTest::newRow("relative file")
            << QStringList{"saves/game.zs1"} << Outcome::kRun << here + "/saves/game.zs1"
            << "";
        QTest::newRow("a name like an option, after --")
            << QStringList{"--", "--odd.zs1"} << Outcome::kRun << here + "/--odd.zs1"
            << "";
        QTest::newRow("empty name") << QStringList{""} << Outcome::kRun << ""
                                    << "";
        QTest::newRow("non-ASCII name") << QStringList{"/saves/Spielstand \u00e4.zs1"}
                                        << Outcome::kRun << "/saves/Spielstand \u00e4.zs1"
                                        << "";
        QTest::newRow("--help") << QStringList{"--help"} << Outcome::kHelp << "-"
                                << "";
        QTest::newRow("-h with a file") << QStringList{"-h", "a.zs1"} << Outcome::kHelp << "-"
                                        << "";
        QTest::newRow("--version") << QStringList{"--version"} << Outcome::kVersion << "-"
                                   << "";
        QTest::newRow("two files") << QStringList{"a.zs1", "b.zs1"} << Outcome::kUsageError << "-"
                                   << "one save state at a time";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Outcome::kUsageError << "-"
                                        << "Unknown option 'bogus'";
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Outcome, outcome);
        QFETCH(QString, file);
        QFETCH(QString, error);
        CommandLine command_line;
        QCOMPARE(command_line.Parse(QStringList{"/usr/bin/korvane-editor"} + arguments), outcome);
        if (outcome == Outcome::kRun) {
            QCOMPARE(command_line.FileName().value_or(QStringLiteral("-")), file);
        }
        if (outcome == Outcome::kUsageError) {
            const QStringList lines = command_line.UsageError().split(QLatin1Char('\n'));
            QVERIFY2(lines.value(0).startsWith(QStringLiteral("korvane-editor: ")),
                     qPrintable(lines.value(0)));
            QVERIFY2(lines.value(0).contains(error), qPrintable(lines.value(0)));
            QCOMPARE(lines.value(1), QStringLiteral("Usage: korvane-editor [options] [file]"));
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
