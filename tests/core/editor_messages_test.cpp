// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The words the user reads for each problem with a save state, for a Load
// and for a Save: the file's name, what is wrong, and for a Save whether
// anything was written.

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

TEST(EditorMessagesTest, EachProblemReadsAsTheUserIsTold) {
    SaveStateProblem archive = Problem(Kind::kArchive);
    archive.archive_format = "Zstandard";
    SaveStateProblem too_short = Problem(Kind::kTooShort);
    too_short.size = 500;
    const std::string file = "The file \"/saves/a \"b\".zs1\"";
    const std::string nothing_saved = "\r\nNothing was saved.";
    struct Case {
        SaveStateProblem problem;
        std::string load;  // the Save message is this with nothing_saved, unless given
        std::string save = {};
    };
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
        {archive, file + " is not a save state: it is packed in the Zstandard format.\r\n"
                         "Unpack it first, then load the save state inside it."},
        {too_short, file +
                        " is too short to be a save state:\r\n"
                        "it is 500 bytes long, and a save state is at least " +
                        std::to_string(kShortestStateSize) + " bytes long."},
        {Problem(Kind::kReadFailed, "Input/output error"),
         file + " could not be read: Input/output error."},
        {Problem(Kind::kWriteFailed, "No space left on device"), "",
         "Saving into the file \"/saves/a \"b\".zs1\" failed: No space left on device.\r\n"
         "The file may not hold the new values."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.problem.kind));
        if (!c.load.empty()) {
            EXPECT_EQ(ProblemMessage(c.problem, FileCommand::kLoad), c.load);
        }
        EXPECT_EQ(ProblemMessage(c.problem, FileCommand::kSave),
                  c.save.empty() ? c.load + nothing_saved : c.save);
    }
}

}  // namespace
}  // namespace korvane::testing
