// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the core decides of a message beyond the problem it carries: whether
// it says that nothing was saved. The words of every message, in each
// language, are the window's (tests/ui/editor_message_text_test.cpp).

#include <gtest/gtest.h>

#include "editor_messages.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

using Kind = SaveStateProblem::Kind;

// A problem, and for a failed write what the fields read back as (none:
// they could not be read back).
SaveStateProblem Problem(Kind kind, const std::optional<FieldValues> &fields = {}) {
    SaveStateProblem problem;
    problem.kind = kind;
    problem.file_name = "/saves/a.zs1";
    problem.left.values_known = fields.has_value();
    for (const auto &[name, write] : fields.value_or(FieldValues{})) {
        problem.fields.at(FieldIndex(name)) = static_cast<FieldWrite>(write);
    }
    return problem;
}

// A Save that stopped before its first byte says that nothing was saved, as
// does one whose writes were all read back as not done; a Load never says
// it, nor a Save that may have written a value.
TEST(EditorMessagesTest, ASaveSaysNothingWasSavedOnlyWhereNothingWas) {
    const int saved = static_cast<int>(FieldWrite::kSaved);
    const int not_saved = static_cast<int>(FieldWrite::kNotSaved);
    const struct {
        const char *what;
        SaveStateProblem problem;
        bool nothing_saved;  // by a Save
    } cases[] = {
        {"not found", Problem(Kind::kNotFound), true},
        {"access denied", Problem(Kind::kAccessDenied), true},
        {"a folder", Problem(Kind::kIsFolder), true},
        {"open failed", Problem(Kind::kOpenFailed), true},
        {"not regular", Problem(Kind::kNotRegular), true},
        {"an archive", Problem(Kind::kArchive), true},
        {"too short", Problem(Kind::kTooShort), true},
        {"read failed", Problem(Kind::kReadFailed), true},
        {"a NUL in the name", Problem(Kind::kNulInName), true},
        {"write failed, the fields unknown", Problem(Kind::kWriteFailed), false},
        {"write failed, no field saved",
         Problem(Kind::kWriteFailed, {{{"Beans", not_saved}, {"Player2HP", not_saved}}}), true},
        {"write failed, one field saved",
         Problem(Kind::kWriteFailed, {{{"Beans", not_saved}, {"Player2HP", saved}}}), false},
        {"write failed, every field holds its new value",
         Problem(Kind::kWriteFailed, {{{"Beans", saved}}}), false},
        {"cut short, the fields unknown", Problem(Kind::kCutWhileSaving), false},
        {"cut short, no field saved", Problem(Kind::kCutWhileSaving, {{{"Player1HP", not_saved}}}),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const EditorMessage save = ProblemMessage(c.problem, FileCommand::kSave);
        EXPECT_EQ(save.nothing_saved, c.nothing_saved);
        EXPECT_EQ(save.problem, c.problem);
        EXPECT_FALSE(ProblemMessage(c.problem, FileCommand::kLoad).nothing_saved);
    }
}

}  // namespace
}  // namespace korvane::testing
