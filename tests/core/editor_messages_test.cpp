// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the user is told of each problem with a save state, for a Load and
// for a Save: the message and the data that the window words it with (the
// file's name, what is wrong, and for a Save whether anything was written).
// The words themselves, in each language, are the window's
// (tests/ui/editor_message_text_test.cpp).

#include <gtest/gtest.h>

#include "editor_messages.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

using Kind = SaveStateProblem::Kind;

SaveStateProblem Problem(Kind kind, std::string reason = {}) {
    SaveStateProblem problem;
    problem.kind = kind;
    problem.file_name = "/saves/a \"b\".zs1";
    problem.system_reason = std::move(reason);
    return problem;
}

TEST(EditorMessagesTest, EachProblemIsHandedOnWithItsData) {
    SaveStateProblem archive = Problem(Kind::kArchive);
    archive.archive_format = {ArchiveKind::kCompressed, "Zstandard"};
    SaveStateProblem too_short = Problem(Kind::kTooShort);
    too_short.size = 500;
    struct Case {
        SaveStateProblem problem;
        std::string detail = {};
        bool written_in_part = false;  // a failed write: the file may be changed
    };
    const Case cases[] = {
        {Problem(Kind::kNotFound)},
        {Problem(Kind::kAccessDenied)},
        {Problem(Kind::kIsFolder)},
        {Problem(Kind::kOpenFailed, "Too many open files"), "Too many open files"},
        {Problem(Kind::kNotRegular)},
        {archive},
        {too_short},
        {Problem(Kind::kReadFailed, "Input/output error"), "Input/output error"},
        {Problem(Kind::kWriteFailed, "No space left on device"), "No space left on device", true},
        {Problem(Kind::kCutWhileSaving), {}, true},
        {Problem(Kind::kNulInName)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.problem.kind));
        const EditorMessage load = ProblemMessage(c.problem, FileCommand::kLoad);
        const EditorMessage save = ProblemMessage(c.problem, FileCommand::kSave);
        for (const EditorMessage &message : {load, save}) {
            EXPECT_EQ(message.kind, EditorMessage::Kind::kProblem);
            EXPECT_EQ(message.subject, EditorMessage::Subject::kSaveState);
            EXPECT_EQ(message.problem, c.problem.kind);
            EXPECT_EQ(message.file_name, "/saves/a \"b\".zs1");
            EXPECT_EQ(message.detail, c.detail);
            EXPECT_TRUE(message.archive_format == c.problem.archive_format);
        }
        EXPECT_EQ(load.command, FileCommand::kLoad);
        EXPECT_EQ(save.command, FileCommand::kSave);
        EXPECT_FALSE(load.nothing_saved);
        EXPECT_EQ(save.nothing_saved, !c.written_in_part);
    }
    const EditorMessage short_file = ProblemMessage(too_short, FileCommand::kLoad);
    EXPECT_EQ(short_file.size, 500u);
    EXPECT_EQ(short_file.least_size, static_cast<std::int64_t>(kShortestStateSize));
}

// Each message says how the window shows it: the user is asked only where
// the editor waits for a Yes.
TEST(EditorMessagesTest, QuestionsAndOtherMessagesSayTheirKindAndNameTheirFile) {
    using Subject = EditorMessage::Subject;
    using MessageKind = EditorMessage::Kind;
    const EditorMessage no_header = NoHeaderQuestion("/saves/x.zs1");
    EXPECT_EQ(no_header.byte_count, FieldByteCount());
    const struct {
        EditorMessage message;
        MessageKind kind;
        Subject subject;
        std::string file_name;
    } cases[] = {
        {NoFileMessage(), MessageKind::kNotice, Subject::kNoFile, ""},
        {no_header, MessageKind::kQuestion, Subject::kNoHeader, "/saves/x.zs1"},
        {ChangedFileQuestion("/saves/x.zs1", SaveCheck::kOtherFile), MessageKind::kQuestion,
         Subject::kOtherFile, "/saves/x.zs1"},
        {ChangedFileQuestion("/saves/x.zs1", SaveCheck::kChanged), MessageKind::kQuestion,
         Subject::kChanged, "/saves/x.zs1"},
        {OtherComputerMessage("//host/x.zs1"), MessageKind::kProblem, Subject::kOtherComputer,
         "//host/x.zs1"},
        {OutOfRangeMessage("/saves/x.zs1"), MessageKind::kProblem, Subject::kOutOfRange,
         "/saves/x.zs1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.subject));
        EXPECT_EQ(c.message.kind, c.kind);
        EXPECT_EQ(c.message.subject, c.subject);
        EXPECT_EQ(c.message.file_name, c.file_name);
    }
}

}  // namespace
}  // namespace korvane::testing
