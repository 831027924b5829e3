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

using Id = EditorMessage::Id;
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
    archive.archive_format = "Zstandard";
    SaveStateProblem too_short = Problem(Kind::kTooShort);
    too_short.size = 500;
    struct Case {
        SaveStateProblem problem;
        Id load;
        Id save;
        std::string detail = {};
        bool written_in_part = false;  // a failed write: the file may be changed
    };
    const Case cases[] = {
        {Problem(Kind::kNotFound), Id::kNotFound, Id::kNotFound},
        {Problem(Kind::kAccessDenied), Id::kCantRead, Id::kCantWrite},
        {Problem(Kind::kIsFolder), Id::kIsFolder, Id::kIsFolder},
        {Problem(Kind::kOpenFailed, "Too many open files"), Id::kOpenFailed, Id::kOpenFailed,
         "Too many open files"},
        {Problem(Kind::kNotRegular), Id::kNotRegular, Id::kNotRegular},
        {archive, Id::kArchive, Id::kArchive, "Zstandard"},
        {too_short, Id::kTooShort, Id::kTooShort},
        {Problem(Kind::kReadFailed, "Input/output error"), Id::kReadFailed, Id::kReadFailed,
         "Input/output error"},
        {Problem(Kind::kWriteFailed, "No space left on device"), Id::kWriteFailed,
         Id::kWriteFailed, "No space left on device", true},
        {Problem(Kind::kCutWhileSaving), Id::kCutWhileSaving, Id::kCutWhileSaving, {}, true},
        {Problem(Kind::kNulInName), Id::kNulInName, Id::kNulInName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.problem.kind));
        const EditorMessage load = ProblemMessage(c.problem, FileCommand::kLoad);
        const EditorMessage save = ProblemMessage(c.problem, FileCommand::kSave);
        EXPECT_EQ(load.id, c.load);
        EXPECT_EQ(save.id, c.save);
        for (const EditorMessage &message : {load, save}) {
            EXPECT_EQ(message.file_name, "/saves/a \"b\".zs1");
            EXPECT_EQ(message.detail, c.detail);
        }
        EXPECT_FALSE(load.nothing_saved);
        EXPECT_EQ(save.nothing_saved, !c.written_in_part);
    }
    const EditorMessage short_file = ProblemMessage(too_short, FileCommand::kLoad);
    EXPECT_EQ(short_file.size, 500u);
    EXPECT_EQ(short_file.least_size, static_cast<std::int64_t>(kShortestStateSize));
}

TEST(EditorMessagesTest, QuestionsAndOtherMessagesNameTheirFile) {
    EXPECT_EQ(NoFileMessage().id, Id::kNoFile);
    const EditorMessage no_header = NoHeaderQuestion("/saves/x.zs1");
    EXPECT_EQ(no_header.id, Id::kNoHeader);
    EXPECT_EQ(no_header.file_name, "/saves/x.zs1");
    EXPECT_EQ(no_header.byte_count, 5);
    EXPECT_EQ(ChangedFileQuestion("/saves/x.zs1", SaveCheck::kOtherFile).id, Id::kOtherFile);
    EXPECT_EQ(ChangedFileQuestion("/saves/x.zs1", SaveCheck::kChanged).id, Id::kChanged);
    EXPECT_EQ(ChangedFileQuestion("/saves/x.zs1", SaveCheck::kChanged).file_name, "/saves/x.zs1");
    EXPECT_EQ(OtherComputerMessage("//host/x.zs1").file_name, "//host/x.zs1");
    EXPECT_EQ(OtherComputerMessage("//host/x.zs1").id, Id::kOtherComputer);
    EXPECT_EQ(OutOfRangeMessage("/saves/x.zs1").id, Id::kOutOfRange);
}

}  // namespace
}  // namespace korvane::testing
