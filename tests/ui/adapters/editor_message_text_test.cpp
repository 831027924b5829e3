// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The English words the user reads for each message, exactly: as the
// program starts in the C locale, with English's plural forms and no other
// translation. (What the core hands
// over for each problem is tested in tests/core/editor_messages_test.cpp,
// the other languages in translations_test.cpp.)

#include <QTest>

#include "adapters/editor_message_text.h"
#include "platform/translations.h"
#include "save_state_fixture.h"

namespace korvane::testing {

// Turns save state problems and ready-made messages into their final text and compares the whole
// string, line breaks and quotes included. A problem goes through ProblemMessage, which takes the
// command the user gave, and then through EditorMessageText; messages that don't come from a
// problem go straight to the latter. Problem and FailedWrite build the inputs, and the tests
// adjust the few fields that matter to them. The one shared state is english_, which initTestCase
// installs before the first test runs. Most tests walk a table, and a failed QCOMPARE leaves the
// test function, so the rows after a mismatch are not tried.
class EditorMessageTextTest : public QObject {
    Q_OBJECT

    Translations english_{QLocale::c(), {}, {}};

    // Gives a problem of the wanted kind with a fixed file name; what else a kind needs, such as a
    // size or an archive format, is set by the caller. The reason stays empty for kinds whose text
    // quotes no system error.
    static SaveStateProblem Problem(SaveStateProblem::Kind kind, std::string reason = {}) {
        SaveStateProblem problem;
        problem.kind = kind;
        // The name has quotation marks of its own, as the messages put quotation marks around it:
        // the expected texts show the inner ones neither escaped nor dropped.
        problem.file_name = "/saves/a \"b\".zs1";
        problem.system_reason = std::move(reason);
        return problem;
    }

    // A failed write, its fields read back (or not) afterwards.
    static SaveStateProblem FailedWrite(const std::optional<FieldValues> &fields) {
        SaveStateProblem problem =
            Problem(SaveStateProblem::Kind::kWriteFailed, "No space left on device");
        // Without a value the write's outcome counts as unknown, which is a different message from
        // one where the fields were read back and found unsaved.
        problem.left.values_known = fields.has_value();
        // An unset optional gives an empty set, so the loop does nothing and the fields keep their
        // defaults.
        for (const auto &[name, write] : fields.value_or(FieldValues{})) {
            // The set maps names to plain integers, so the callers cast FieldWrite to int and it
            // is cast back here. A field that isn't named keeps its default and gets no line in
            // the message: with only Beans and Player2HP given, Player 1 HP is not listed.
            problem.fields.at(FieldIndex(name)) = static_cast<FieldWrite>(write);
        }
        return problem;
    }

private slots:
    // Qt Test calls this once before the other slots. The plural forms come from the installed
    // translation, so the texts that count bytes depend on it.
    void initTestCase() { english_.Install(); }

    // Goes through the kinds of problem and checks the wording for both commands, as the same
    // problem can read differently after Load and after Save.
    void eachProblemReadsAsTheUserIsTold() {
        using Kind = SaveStateProblem::Kind;
        SaveStateProblem archive = Problem(Kind::kArchive);
        archive.archive_format = {ArchiveKind::kCompressed, "Zstandard"};
        SaveStateProblem too_short = Problem(Kind::kTooShort);
        // The size is quoted in the message, so it has to be below kShortestStateSize for the
        // sentence to make sense.
        too_short.size = 500;
        const QString file = "The file \"/saves/a \"b\".zs1\"";
        // Begins with the line break, so it can be added straight to a Load text that has none at
        // its end.
        const QString nothing_saved = "\nNothing was saved.";
        // Ends with the line break, the other way round from nothing_saved, because a sentence on
        // what the file now holds follows it in each row that uses it.
        const QString write_failed =
            "Saving into the file \"/saves/a \"b\".zs1\" failed: No space left on device.\n";
        const int kSaved = static_cast<int>(FieldWrite::kSaved);
        const int kNotSaved = static_cast<int>(FieldWrite::kNotSaved);
        SaveStateProblem cut_short = Problem(Kind::kCutWhileSaving);
        // With the values unknown, the text ends in the same careful sentence as that of a failed
        // write whose fields could not be read back.
        cut_short.left.values_known = false;
        // An empty load means that the problem is checked for Save only, as with the failed
        // writes. An empty save means that the Save text is the Load text and nothing_saved. A row
        // must therefore fill in at least one of the two.
        struct Case {
            SaveStateProblem problem;
            QString load;  // the Save message is this with nothing_saved, unless given
            QString save = {};
        };
        // The failed writes cover the four outcomes: unknown, mixed, all saved and none saved.
        // Only a mixed one lists its fields, and in the editor's order, not the order given:
        // Beans, Player1HP, Player2HP go in, and the lines come out as Player 1 HP, Player 2 HP,
        // Beans. When all the named fields are saved, the write still failed, so the text warns
        // about the disk instead.
        const Case cases[] = {
            {Problem(Kind::kNotFound), file + " does not exist."},
            {Problem(Kind::kAccessDenied),
             file + " can't be read: you don't have permission to open it.",
             file +
                 " can't be written: it is read-only, or you don't have permission to change "
                 "it." +
                 nothing_saved},
            {Problem(Kind::kIsFolder), "\"/saves/a \"b\".zs1\" is a folder, not a save state."},
            {Problem(Kind::kOpenFailed, "Too many open files"),
             file + " can't be opened: Too many open files."},
            {Problem(Kind::kNotRegular),
             "\"/saves/a \"b\".zs1\" is not a regular file, so it can't be a save state."},
            {archive, file + " is not a save state: it is compressed in the Zstandard format.\n"
                             "Decompress it first, then load the save state inside it."},
            {too_short, file +
                            " is too short to be a save state:\n"
                            "it is 500 bytes long, and a save state is at least " +
                            QString::number(kShortestStateSize) + " bytes long."},
            {Problem(Kind::kReadFailed, "Input/output error"),
             file + " could not be read: Input/output error."},
            {FailedWrite(std::nullopt), "",
             write_failed + "The file may not hold the new values."},
            {FailedWrite(
                 {{{"Beans", kSaved}, {"Player1HP", kNotSaved}, {"Player2HP", kNotSaved}}}),
             "",
             write_failed + "Only some of the new values were saved.\n"
                            "Player 1 HP: not saved\nPlayer 2 HP: not saved\nBeans: saved"},
            {FailedWrite({{{"Beans", kNotSaved}, {"Player2HP", kSaved}}}), "",
             write_failed + "Only some of the new values were saved.\n"
                            "Player 2 HP: saved\nBeans: not saved"},
            {FailedWrite({{{"Beans", kSaved}, {"Player1HP", kSaved}}}), "",
             write_failed +
                 "The file holds the new values, but they may not have reached the disk."},
            {FailedWrite({{{"Beans", kNotSaved}, {"Player2HP", kNotSaved}}}), "",
             write_failed + "Nothing was saved."},
            {cut_short, "",
             "Saving into the file \"/saves/a \"b\".zs1\" failed: another program cut it short "
             "or changed its length while it was being saved.\n"
             "The file may not hold the new values."},
        };
        for (const Case &c : cases) {
            // Skips Load for problems that only a save can meet; comparing with the empty string
            // would fail.
            if (!c.load.isEmpty()) {
                QCOMPARE(EditorMessageText(ProblemMessage(c.problem, FileCommand::kLoad)), c.load);
            }
            // For a missing file, load is "... does not exist.", save is empty, and so the
            // expected text is "... does not exist." with "Nothing was saved." on the next line.
            QCOMPARE(EditorMessageText(ProblemMessage(c.problem, FileCommand::kSave)),
                     c.save.isEmpty() ? c.load + nothing_saved : c.save);
        }
    }

    // An archive is unpacked, a compressed file decompressed; the words
    // around the formats' names are the program's, the names their makers'.
    void eachFormatIsNamedByItsKind() {
        using Naming = ArchiveFormat::Naming;
        // The closing advice depends on the ArchiveKind alone, so it is kept apart from the
        // sentence that names the format.
        const QString unpack = "\nUnpack it first, then load the save state inside it.";
        const QString decompress = "\nDecompress it first, then load the save state inside it.";
        // What the last string means depends on the Naming: a second possible format for kEither,
        // the maker for kMakers, and the format's name for kProgram, where the first string is the
        // program. So "compress" with ".Z" reads "the .Z format of the compress program". Rows
        // without a Naming use the plain form.
        const std::pair<ArchiveFormat, QString> cases[] = {
            {{ArchiveKind::kArchive, "tar"}, "it is an archive in the tar format." + unpack},
            {{ArchiveKind::kArchive, "Microsoft Cabinet"},
             "it is an archive in the Microsoft Cabinet format." + unpack},
            {{ArchiveKind::kCompressed, "gzip"},
             "it is compressed in the gzip format." + decompress},
            {{ArchiveKind::kCompressed, "Zstandard", Naming::kEither, "LZ4"},
             "it is compressed in the Zstandard or the LZ4 format." + decompress},
            {{ArchiveKind::kCompressed, "LZ4", Naming::kLegacy},
             "it is compressed in the legacy LZ4 format." + decompress},
            {{ArchiveKind::kCompressed, "SZDD", Naming::kMakers, "Microsoft"},
             "it is compressed in Microsoft's SZDD format." + decompress},
            {{ArchiveKind::kCompressed, "compress", Naming::kProgram, ".Z"},
             "it is compressed in the .Z format of the compress program." + decompress},
        };
        for (const auto &[format, text] : cases) {
            // A fresh problem for each row, so nothing of the previous format is carried over.
            SaveStateProblem problem = Problem(SaveStateProblem::Kind::kArchive);
            problem.archive_format = format;
            QCOMPARE(EditorMessageText(ProblemMessage(problem, FileCommand::kLoad)),
                     "The file \"/saves/a \"b\".zs1\" is not a save state: " + text);
        }
    }

    // These messages are made by functions of their own, not from a SaveStateProblem, so there is
    // no command to choose and each has a single wording.
    void questionsAndTheOtherMessagesReadAsTheUserIsTold() {
        // The byte count is taken from FieldByteCount(), so the expected text follows the table of
        // fields when that changes.
        const std::pair<EditorMessage, QString> cases[] = {
            {NoFileMessage(),
             "Please load a Korvane File or\nim gonna go Super Saiya-jin on your ass."},
            {NoHeaderQuestion("/saves/other.zs1"),
             "The file \"/saves/other.zs1\" does not begin as a save state does.\n"
             "Save would change " +
                 QString::number(FieldByteCount()) +
                 " bytes at fixed places in it, which damages any other kind of file.\n"
                 "Load it anyway?"},
            {ChangedFileQuestion("/saves/game.zs1", SaveCheck::kOtherFile),
             "The name \"/saves/game.zs1\" now leads to a different file from the one the "
             "editor loaded.\nSave the values shown into it anyway?"},
            {ChangedFileQuestion("/saves/game.zs1", SaveCheck::kChanged),
             "The file \"/saves/game.zs1\" has changed since the editor loaded or last saved it: "
             "another program has written into it.\nSave the values shown into it anyway?"},
            {OtherComputerMessage("file://host/s.zs1"),
             "The file \"file://host/s.zs1\" is on another computer.\n"
             "The editor opens save states on this computer only."},
            {OutOfRangeMessage("/saves/game.zs1"),
             "A value is out of its range, so nothing was saved into the file "
             "\"/saves/game.zs1\"."},
        };
        for (const auto &[message, text] : cases) {
            QCOMPARE(EditorMessageText(message), text);
        }
    }

    // A name is shown as given: a NUL as its sign, a "%2" in it as it is,
    // never taken for the place of the system's reason.
    void namesAreShownAsGiven() {
        SaveStateProblem problem = Problem(SaveStateProblem::Kind::kNulInName);
        // The length must be given: built from the literal alone, the string would end at the NUL
        // as "/saves/a". The 14 counts 8 characters before the NUL, the NUL itself and the 5 of
        // "b.zs1".
        problem.file_name = std::string("/saves/a\0b.zs1", 14);
        QCOMPARE(EditorMessageText(ProblemMessage(problem, FileCommand::kLoad)),
                 QString::fromUtf8("The name \"/saves/a\u2400b.zs1\" holds a NUL character, so it "
                                   "names no file."));
        problem = Problem(SaveStateProblem::Kind::kReadFailed, "Input/output error");
        // Holds both place markers, in reverse order. If the name were put in first and the reason
        // filled in afterwards, the reason would land inside the name.
        problem.file_name = "/saves/%2 %1.zs1";
        QCOMPARE(EditorMessageText(ProblemMessage(problem, FileCommand::kLoad)),
                 QStringLiteral(
                     "The file \"/saves/%2 %1.zs1\" could not be read: Input/output error."));
    }
};

}  // namespace korvane::testing

// Supplies main(). The moc include has to follow the class, as the generated code needs its full
// definition.
QTEST_MAIN(korvane::testing::EditorMessageTextTest)
#include "editor_message_text_test.moc"
