// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "editor_session.h"
#include "fake_editor_ports.h"
#include "fake_text_box.h"
#include "field_rules.h"
#include "memory_file_access.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

// The session's view of the boxes, in the same order.
template <std::size_t... I>
std::array<std::reference_wrapper<TextBox>, kFieldCount> TextBoxes(
    std::array<FakeTextBox, kFieldCount> &boxes, std::index_sequence<I...> /*indexes*/) {
    return {boxes[I]...};
}
std::array<std::reference_wrapper<TextBox>, kFieldCount> TextBoxes(
    std::array<FakeTextBox, kFieldCount> &boxes) {
    return TextBoxes(boxes, std::make_index_sequence<kFieldCount>());
}

// Another program rewrites the file in place into something else, which
// keeps every byte at the fields but does not begin as a save state.
void RewriteWithoutHeader(MemoryFileAccess &files, const std::string &name) {
    std::vector<std::uint8_t> bytes =
        MakeSaveStateBytes(files.Bytes(name).size(), 9, Header::kWithout);
    for (const std::size_t offset : FieldByteOffsets()) {
        bytes[offset] = files.Bytes(name)[offset];
    }
    files.WriteInPlace(name, 0, bytes);
}

// The boxes' texts by field name.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// What the boxes show of a state written with SetFieldValues: the texts
// given, and every other field's default value.
FieldTexts Shown(const FieldTexts &texts) {
    FieldTexts all;
    for (const TestField &field : kTestFields) {
        const auto given = texts.find(field.name);
        all[std::string(field.name)] =
            given != texts.end() ? given->second : std::to_string(DefaultValue(field));
    }
    return all;
}

// Every box empty, as before any Load.
FieldTexts Empty() {
    FieldTexts all;
    for (const TestField &field : kTestFields) {
        all[std::string(field.name)] = "";
    }
    return all;
}

class EditorSessionTest : public ::testing::Test {
protected:
    // A box for every row of the field table. Each box's change runs the
    // session's handler, as the window's boxes do; it runs the field's rule.
    EditorSessionTest() {
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            boxes[i].on_change = [this, i](FakeTextBox &) { session.FieldTextChanged(i); };
        }
    }

    std::string PutSaveState(const std::string &name, const FieldValues &values,
                             Header header = Header::kWith) {
        std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize, 1, header);
        SetFieldValues(bytes, values);
        files.Put(name, {bytes});
        return name;
    }

    void LoadFile(const std::string &name) {
        dialog.answers.push_back(name);
        session.Load();
    }

    FieldTexts Texts() const {
        FieldTexts texts;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            texts[std::string(kSaveStateFields[i].name)] = boxes[i].Text();
        }
        return texts;
    }

    int Stored(const std::string &file_name, std::string_view field) {
        return GetFieldValue(files.Bytes(file_name), field);
    }

    // In the field table's order.
    std::array<FakeTextBox, kFieldCount> boxes;
    FakeTextBox &beans = boxes[FieldIndex("Beans")];
    FakeTextBox &player1 = boxes[FieldIndex("Player1HP")];
    FakeTextBox &player2 = boxes[FieldIndex("Player2HP")];
    FakeOpenFileDialog dialog;
    FakeMessageDialog messages;
    FakeEditorWindow window;
    MemoryFileAccess files;
    EditorSession session{{TextBoxes(boxes), dialog, messages, window}, files};
};

TEST_F(EditorSessionTest, LoadAsksForASaveStateAndShowsItsValues) {
    LoadFile(PutSaveState("/saves/game.zs1",
                          {{"Beans", 77}, {"Player1HP", 300}, {"Player2HP", 32767}}));

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(Texts(), Shown({{"Beans", "77"}, {"Player1HP", "300"}, {"Player2HP", "32767"}}));
    EXPECT_TRUE(window.save_enabled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(files.open_now(), 0);
}

TEST_F(EditorSessionTest, LoadWithoutAFileNameShowsTheMessageAndChangesNothing) {
    dialog.answers.push_back(std::nullopt);  // cancelled before any file was chosen
    session.Load();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], NoFileMessage());
    EXPECT_FALSE(window.save_enabled);
    EXPECT_EQ(Texts(), Empty());
    EXPECT_EQ(files.opens(), 0);
}

TEST_F(EditorSessionTest, LoadEnablesSaveBeforeTheFileIsRead) {
    std::optional<bool> enabled_at_open;
    files.on_open = [&](const std::string &, FileOpenMode) {
        enabled_at_open = window.save_enabled;
    };
    LoadFile(PutSaveState("/saves/game.zs1", {{"Beans", 1}, {"Player1HP", 1}, {"Player2HP", 1}}));
    EXPECT_EQ(enabled_at_open, true);
}

TEST_F(EditorSessionTest, HitPointsBelowOneShowAsOneAndAreSavedAsOne) {
    struct Case {
        int stored;
        std::string shown;
        int saved;
    };
    const Case cases[] = {
        {0, "1", 1},
        {-1, "1", 1},
        {-32768, "1", 1},
        {1, "1", 1},
        {32767, "32767", 32767},
        {12345, "12345", 12345},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown + " from " + std::to_string(c.stored));
        LoadFile(PutSaveState("/saves/hp.zs1",
                              {{"Beans", 5}, {"Player1HP", c.stored}, {"Player2HP", c.stored}}));
        EXPECT_EQ(player1.Text(), c.shown);
        EXPECT_EQ(player2.Text(), c.shown);

        session.Save();

        EXPECT_EQ(Stored("/saves/hp.zs1", "Player1HP"), c.saved);
        EXPECT_EQ(Stored("/saves/hp.zs1", "Player2HP"), c.saved);
    }
}

TEST_F(EditorSessionTest, EveryBeansValueSurvivesLoadAndSaveUnchanged) {
    for (int value = 0; value <= 255; ++value) {
        const std::string name = PutSaveState(
            "/saves/beans.zs1", {{"Beans", value}, {"Player1HP", 16}, {"Player2HP", 32}});
        const std::vector<std::uint8_t> before = files.Bytes(name);
        LoadFile(name);
        ASSERT_EQ(beans.Text(), std::to_string(value));
        session.Save();
        ASSERT_TRUE(files.Bytes(name) == before) << value;
    }
}

TEST_F(EditorSessionTest, SaveWritesTheEditedTextsIntoTheLoadedFileWithoutAsking) {
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 1}, {"Player1HP", 1}, {"Player2HP", 1}});
    LoadFile(name);
    beans.SetText("300");      // held at 255
    player1.SetText("1.5");    // rounds to 2
    player2.SetText("12abc");  // reads 12

    session.Save();
    session.Save();  // a second save writes the same values again

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(GetFieldValues(files.Bytes(name)),
              WithDefaults({{"Beans", 255}, {"Player1HP", 2}, {"Player2HP", 12}}));
    // The boxes then show what the file holds.
    EXPECT_EQ(Texts(), Shown({{"Beans", "255"}, {"Player1HP", "2"}, {"Player2HP", "12"}}));
    EXPECT_TRUE(window.save_enabled);
}

TEST_F(EditorSessionTest, CancelAfterALoadKeepsTheEditsAndReadsNothing) {
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 10}, {"Player1HP", 10}, {"Player2HP", 10}});
    LoadFile(name);
    beans.SetText("42");
    PutSaveState(
        name,
        {{"Beans", 20}, {"Player1HP", 20}, {"Player2HP", 20}});  // changed since by the emulator
    const int opens = files.opens();

    dialog.answers.push_back(std::nullopt);
    session.Load();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(files.opens(), opens);
    EXPECT_EQ(Texts(), Shown({{"Beans", "42"}, {"Player1HP", "10"}, {"Player2HP", "10"}}));
    EXPECT_TRUE(window.save_enabled);
    EXPECT_TRUE(window.modified);
    messages.answers.push_back(true);  // yes, save over the emulator's values
    session.Save();                    // still into the file loaded, with the edit
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(Stored(name, "Beans"), 42);
}

TEST_F(EditorSessionTest, CancelBeforeAnyFileIsLoadedShowsTheMessage) {
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});
    LoadFile("/saves/short.zs1");  // chosen, but refused: nothing is loaded
    messages.shown.clear();

    dialog.answers.push_back(std::nullopt);
    session.Load();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], NoFileMessage());
    EXPECT_FALSE(window.save_enabled);
}

// A file that does not begin as the emulator's states do is loaded only on
// the user's word; a known archive is refused without a question.
TEST_F(EditorSessionTest, AFileWithoutTheHeaderIsLoadedOnlyIfTheUserSaysYes) {
    struct Case {
        std::string label;
        Header header;
        bool archive;
        std::optional<bool> answer;  // nullopt: no question expected
        bool loaded;
    };
    const Case cases[] = {
        {"with the header", Header::kWith, false, std::nullopt, true},
        {"without, Yes", Header::kWithout, false, true, true},
        {"without, No", Header::kWithout, false, false, false},
        {"a known archive", Header::kWithout, true, std::nullopt, false},
    };
    for (const bool from_dialog : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label + (from_dialog ? " through the dialog" : " named"));
            const std::string earlier = PutSaveState(
                "/saves/earlier.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
            LoadFile(earlier);
            player1.SetText("44");  // an unsaved edit
            std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize, 2, c.header);
            SetFieldValues(bytes, {{"Beans", 9}, {"Player1HP", 9}, {"Player2HP", 9}});
            if (c.archive) {
                std::copy_n(std::begin({0x28, 0xB5, 0x2F, 0xFD}), 4, bytes.begin());
            }
            files.Put("/saves/other.zs1", {bytes});
            messages.shown.clear();
            messages.asked.clear();
            if (c.answer) {
                messages.answers.push_back(*c.answer);
            }

            if (from_dialog) {
                LoadFile("/saves/other.zs1");
            } else {
                session.Open("/saves/other.zs1");
            }

            ASSERT_EQ(messages.asked.size(), c.answer ? 1u : 0u);
            if (c.answer) {
                EXPECT_EQ(messages.asked[0], NoHeaderQuestion("/saves/other.zs1"));
            }
            EXPECT_EQ(messages.shown.size(), c.archive ? 1u : 0u);
            EXPECT_TRUE(window.save_enabled);
            session.Save();
            if (c.loaded) {
                EXPECT_EQ(Texts(),
                          Shown({{"Beans", "9"}, {"Player1HP", "9"}, {"Player2HP", "9"}}));
                EXPECT_FALSE(window.modified);
            } else {
                // As it was: the edit kept, and Save still aimed at the file
                // whose values are shown.
                EXPECT_EQ(Texts(),
                          Shown({{"Beans", "3"}, {"Player1HP", "44"}, {"Player2HP", "5"}}));
                EXPECT_EQ(Stored(earlier, "Player1HP"), 44);
                EXPECT_TRUE(files.Bytes("/saves/other.zs1") == bytes);
            }
        }
    }
}

// Save writes into the file that was loaded, holding what was loaded or last
// saved; otherwise it asks, and No writes nothing anywhere.
TEST_F(EditorSessionTest, SaveAsksBeforeWritingIntoAnotherOrAChangedFile) {
    struct Case {
        std::string label;
        std::function<void(MemoryFileAccess &, const std::string &)> meanwhile;
        std::optional<SaveCheck> question;  // none: no question
    };
    const std::string name = "/saves/game.zs1";
    const Case cases[] = {
        {"changed by this editor's Saves only", [](MemoryFileAccess &, const std::string &) {},
         std::nullopt},
        {"replaced by a new file",
         [](MemoryFileAccess &f, const std::string &n) {
             f.Put(n, {MakeSaveStateBytes(kShortestStateSize, 5)});
         },
         SaveCheck::kOtherFile},
        {"written into by another program",
         [](MemoryFileAccess &f, const std::string &n) {
             f.WriteInPlace(n, FindTestField("Beans")->offset, {77});
         },
         SaveCheck::kChanged},
        {"rewritten in place into a file without the header, with the same field bytes",
         [](MemoryFileAccess &f, const std::string &n) { RewriteWithoutHeader(f, n); },
         SaveCheck::kChanged},
    };
    for (const bool yes : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label + (yes ? ", Yes" : ", No"));
            LoadFile(PutSaveState(name, {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}}));
            beans.SetText("9");
            session.Save();  // the editor's own Save, never asked about
            player1.SetText("44");
            c.meanwhile(files, name);
            const std::vector<std::uint8_t> before = files.Bytes(name);
            messages.asked.clear();
            messages.answers = {yes};

            session.Save();

            ASSERT_EQ(messages.asked.size(), c.question ? 1u : 0u);
            if (c.question) {
                EXPECT_EQ(messages.asked[0], ChangedFileQuestion(name, *c.question));
            }
            const bool written = !c.question || yes;
            if (written) {
                EXPECT_EQ(Stored(name, "Beans"), 9);
                EXPECT_EQ(Stored(name, "Player1HP"), 44);
                EXPECT_FALSE(window.modified);
                // The file written is the one loaded now: no question again.
                messages.asked.clear();
                session.Save();
                EXPECT_TRUE(messages.asked.empty());
            } else {
                EXPECT_TRUE(files.Bytes(name) == before);
                EXPECT_EQ(player1.Text(), "44");
                EXPECT_TRUE(window.modified);
            }
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

// The question may stay open for as long as the user likes, with the file
// not held open: a Yes is about the file as it was asked about, so a file
// changed again meanwhile is asked about again, and only another Yes
// writes into it.
TEST_F(EditorSessionTest, YesWritesOnlyIntoTheFileThatTheQuestionWasAbout) {
    struct Case {
        std::string label;
        std::function<void(MemoryFileAccess &, const std::string &)> while_asked;
        SaveCheck second_question;
    };
    const std::string name = "/saves/game.zs1";
    const Case cases[] = {
        {"another file without the header renamed over the name",
         [](MemoryFileAccess &f, const std::string &n) {
             f.Put(n, {MakeSaveStateBytes(kShortestStateSize, 6, Header::kWithout)});
         },
         SaveCheck::kOtherFile},
        {"its fields written again",
         [](MemoryFileAccess &f, const std::string &n) {
             f.WriteInPlace(n, FindTestField("Player2HP")->offset, {0x4D, 0x01});
         },
         SaveCheck::kChanged},
        {"rewritten in place without the header",
         [](MemoryFileAccess &f, const std::string &n) { RewriteWithoutHeader(f, n); },
         SaveCheck::kChanged},
    };
    for (const bool second_yes : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label + (second_yes ? ", Yes again" : ", then No"));
            LoadFile(PutSaveState(name, {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}}));
            files.WriteInPlace(name, FindTestField("Beans")->offset, {77});
            beans.SetText("9");
            messages.asked.clear();
            messages.answers = {true, second_yes};
            std::vector<std::uint8_t> asked_about_second;
            messages.while_asking = [&](const EditorMessage &) {
                if (messages.asked.size() == 1) {
                    EXPECT_EQ(files.open_now(), 0) << "the file is held open across the question";
                    c.while_asked(files, name);
                    asked_about_second = files.Bytes(name);
                }
            };

            session.Save();
            messages.while_asking = nullptr;

            ASSERT_EQ(messages.asked.size(), 2u);
            EXPECT_EQ(messages.asked[0], ChangedFileQuestion(name, SaveCheck::kChanged));
            EXPECT_EQ(messages.asked[1], ChangedFileQuestion(name, c.second_question));
            if (second_yes) {
                EXPECT_EQ(Stored(name, "Beans"), 9);
                EXPECT_FALSE(window.modified);
            } else {
                EXPECT_TRUE(files.Bytes(name) == asked_about_second);
                EXPECT_TRUE(window.modified);
            }
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

// With the second of the three writes failing (a full disk), Beans is
// written and the hit points are not: the window tells that, keeps its
// marker, and the next Save checks against what the file holds.
TEST_F(EditorSessionTest, AFailedSaveTellsWhatTheFileHoldsAndTheNextSaveChecksIt) {
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    LoadFile(name);
    beans.SetText("9");
    player1.SetText("44");
    player2.SetText("55");
    files.faults.fail_write_number = 2;

    session.Save();

    ASSERT_EQ(messages.shown.size(), 1u);
    const EditorMessage &failed = messages.shown[0];
    EXPECT_EQ(failed.problem.kind, SaveStateProblem::Kind::kWriteFailed);
    EXPECT_TRUE(failed.problem.left.values_known);
    FieldWrites expected{};
    expected[FieldIndex("Beans")] = FieldWrite::kSaved;
    expected[FieldIndex("Player1HP")] = FieldWrite::kNotSaved;
    expected[FieldIndex("Player2HP")] = FieldWrite::kNotSaved;
    EXPECT_EQ(failed.problem.fields, expected);
    EXPECT_FALSE(failed.nothing_saved);
    EXPECT_EQ(Stored(name, "Beans"), 9);
    EXPECT_EQ(Stored(name, "Player1HP"), 4);

    // Typed back to the values loaded, the boxes still differ from the file.
    beans.SetText("3");
    player1.SetText("4");
    player2.SetText("5");
    EXPECT_TRUE(window.modified);

    files.faults = {};
    files.WriteInPlace(name, FindTestField("Player2HP")->offset, {0x4D, 0x01});  // 333
    player2.SetText("200");
    session.Save();  // No, the default
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0], ChangedFileQuestion(name, SaveCheck::kChanged));
    EXPECT_EQ(Stored(name, "Player2HP"), 333);
    EXPECT_TRUE(window.modified);

    // A Save that writes all the values is a success again.
    messages.answers = {true};
    session.Save();
    EXPECT_EQ(GetFieldValues(files.Bytes(name)),
              WithDefaults({{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 200}}));
    EXPECT_FALSE(window.modified);
}

// Two editors on one file: the second's Save would undo the first's.
TEST_F(EditorSessionTest, TwoEditorsOnOneFileDoNotSilentlyUndoEachOther) {
    std::array<FakeTextBox, kFieldCount> other_boxes;
    FakeOpenFileDialog other_dialog;
    FakeMessageDialog other_messages;
    FakeEditorWindow other_window;
    EditorSession other{{TextBoxes(other_boxes), other_dialog, other_messages, other_window},
                        files};
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    LoadFile(name);
    other.Open(name);

    beans.SetText("5");
    session.Save();
    other_boxes[FieldIndex("Player1HP")].SetText("777");
    other.Save();  // asked, and No is the default

    ASSERT_EQ(other_messages.asked.size(), 1u);
    EXPECT_EQ(Stored(name, "Beans"), 5);
    EXPECT_EQ(Stored(name, "Player1HP"), 4);
}

TEST_F(EditorSessionTest, TheTitleMarksValuesThatDifferFromTheFile) {
    EXPECT_FALSE(window.modified);
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    LoadFile(name);
    EXPECT_FALSE(window.modified);

    player1.SetText("7");
    EXPECT_TRUE(window.modified);
    player1.SetText("4.0");  // the same value, written otherwise
    EXPECT_FALSE(window.modified);
    beans.SetText("8");
    files.faults.fail_flush = true;
    session.Save();
    EXPECT_TRUE(window.modified) << "a failed Save saved nothing";
    files.faults.fail_flush = false;
    session.Save();
    EXPECT_FALSE(window.modified);

    // A stored 0 hit points is shown as 1: Save would change the file.
    LoadFile(PutSaveState("/saves/zero.zs1", {{"Beans", 3}, {"Player1HP", 0}, {"Player2HP", 5}}));
    EXPECT_EQ(player1.Text(), "1");
    EXPECT_TRUE(window.modified);
}

// Once a file is loaded, leaving a box shows the value that Save writes.
TEST_F(EditorSessionTest, LeavingABoxShowsTheValueThatSaveWrites) {
    struct Case {
        std::string_view field;
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"Player1HP", "1.000", "1"},  // a German thousands separator is no separator here
        {"Player1HP", "1.5", "2"},      {"Player1HP", "2,5", "2"}, {"Player1HP", "12abc", "12"},
        {"Player1HP", "007", "7"},      {"Beans", "", "0"},        {"Beans", "2.5", "2"},
        {"Player2HP", "１２３", "123"}, {"Beans", "１２", "12"},   {"Player2HP", "32767", "32767"},
    };
    // Before any Load the boxes stay as they are.
    player1.SetText("1.5");
    session.FieldLeft(FieldIndex("Player1HP"));
    EXPECT_EQ(player1.Text(), "1.5");

    LoadFile(PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t field = FieldIndex(c.field);
        boxes.at(field).SetText(c.typed);
        session.FieldLeft(field);
        EXPECT_EQ(boxes.at(field).Text(), c.shown);
    }
    EXPECT_TRUE(window.corrected.empty()) << "showing the value is no correction";
}

TEST_F(EditorSessionTest, ARuleCorrectingTheUserIsToldToTheWindowButNotOneCorrectingTheFile) {
    LoadFile(PutSaveState(
        "/saves/game.zs1",
        {{"Beans", 3}, {"Player1HP", 0}, {"Player2HP", 5}}));  // 0 hit points shown as 1
    EXPECT_TRUE(window.corrected.empty());

    beans.SetText("25");
    beans.SetText("256");  // held at 255
    player2.SetText("");   // held at 1

    EXPECT_EQ(window.corrected,
              (std::vector<std::size_t>{FieldIndex("Beans"), FieldIndex("Player2HP")}));
}

TEST_F(EditorSessionTest, FailedLoadIsReportedAndLeavesTheEditorAsItWas) {
    LoadFile(PutSaveState("/saves/good.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}}));
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});

    LoadFile("/saves/short.zs1");

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].subject, EditorMessage::Subject::kSaveState);
    EXPECT_EQ(messages.shown[0].problem.kind, SaveStateProblem::Kind::kTooShort);
    EXPECT_EQ(messages.shown[0].command, FileCommand::kLoad);
    EXPECT_EQ(messages.shown[0].file_name, "/saves/short.zs1");
    EXPECT_EQ(Texts(), Shown({{"Beans", "3"}, {"Player1HP", "4"}, {"Player2HP", "5"}}));
    EXPECT_TRUE(window.save_enabled);

    // The file is complete by now; Save still writes where the texts came
    // from, never the first file's values into the second.
    const std::string later =
        PutSaveState("/saves/short.zs1", {{"Beans", 9}, {"Player1HP", 9}, {"Player2HP", 9}});
    const std::vector<std::uint8_t> untouched = files.Bytes(later);
    player1.SetText("44");
    session.Save();
    EXPECT_TRUE(files.Bytes(later) == untouched);
    EXPECT_EQ(Stored("/saves/good.zs1", "Player1HP"), 44);
}

TEST_F(EditorSessionTest, FailedFirstLoadLeavesSaveDisabled) {
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});
    std::optional<bool> enabled_at_open;
    files.on_open = [&](const std::string &, FileOpenMode) {
        enabled_at_open = window.save_enabled;
    };

    LoadFile("/saves/short.zs1");

    EXPECT_EQ(enabled_at_open, true);  // the steps of a Load keep their order
    EXPECT_FALSE(window.save_enabled);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texts(), Empty());

    // Completed later, the file still gets no empty texts written as zeros.
    const std::string later =
        PutSaveState("/saves/short.zs1", {{"Beans", 9}, {"Player1HP", 9}, {"Player2HP", 9}});
    const std::vector<std::uint8_t> untouched = files.Bytes(later);
    session.Save();
    EXPECT_TRUE(files.Bytes(later) == untouched);
}

// A file named on the command line or dropped on the window: loaded as if
// chosen in the dialog, which then holds it.
TEST_F(EditorSessionTest, OpenLoadsAFileNamedOutsideTheDialogAsLoadWould) {
    const std::string name =
        PutSaveState("/saves/named.zs1", {{"Beans", 6}, {"Player1HP", 7}, {"Player2HP", 0}});

    session.Open(name);

    EXPECT_EQ(dialog.shown, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Texts(), Shown({{"Beans", "6"}, {"Player1HP", "7"}, {"Player2HP", "1"}}));
    EXPECT_TRUE(window.save_enabled);
    EXPECT_EQ(dialog.file_name, name);  // the dialog opens next in its folder
    player1.SetText("300");
    session.Save();
    EXPECT_EQ(Stored(name, "Player1HP"), 300);
}

TEST_F(EditorSessionTest, OpenGivesTheMessagesThatLoadGives) {
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});
    std::vector<std::uint8_t> zstd = MakeSaveStateBytes(270000);
    std::copy_n(std::begin({0x28, 0xB5, 0x2F, 0xFD}), 4, zstd.begin());
    files.Put("/saves/packed.zst", {zstd});
    for (const std::string name :
         {"/saves/missing.zs1", "/saves/short.zs1", "/saves/packed.zst"}) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        dialog.answers.push_back(name);
        session.Load();
        ASSERT_EQ(messages.shown.size(), 1u);
        const EditorMessage from_load = messages.shown[0];

        messages.shown.clear();
        session.Open(name);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], from_load);
        EXPECT_EQ(messages.shown[0].subject, EditorMessage::Subject::kSaveState);
        EXPECT_FALSE(window.save_enabled);
        EXPECT_EQ(Texts(), Empty());
    }
    EXPECT_FALSE(files.Exists("/saves/missing.zs1"));
    EXPECT_EQ(files.writes(), 0);
    // An empty name is no file, as it is from the dialog.
    messages.shown.clear();
    session.Open("");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], NoFileMessage());
}

TEST_F(EditorSessionTest, FailedSaveIsReportedAndSaveStaysEnabled) {
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    LoadFile(name);
    files.faults.fail_flush = true;

    session.Save();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].problem.kind, SaveStateProblem::Kind::kWriteFailed);
    EXPECT_EQ(messages.shown[0].command, FileCommand::kSave);
    EXPECT_FALSE(messages.shown[0].nothing_saved);
    EXPECT_TRUE(window.save_enabled);
    EXPECT_EQ(files.open_now(), 0);
}

// A dialog of one command runs the window's events, and another command
// may reach the session from them (a menu chosen while a key held back the
// first one): it is refused, and the first runs to its end on the file and
// the values it began with.
TEST_F(EditorSessionTest, NoCommandStartsWhileAnotherRuns) {
    const std::string first = "/saves/first.zs1";
    const std::string other = "/saves/other.zs1";
    struct Case {
        std::string label;
        // The moment another command is tried: a question or the dialog.
        bool during_question;
        std::function<bool(EditorSession &)> other_command;
    };
    const Case cases[] = {
        {"Load during Save's question", true, [](EditorSession &s) { return s.Load(); }},
        {"a dropped file during Save's question", true,
         [&](EditorSession &s) { return s.Open(other); }},
        {"Save during Save's question", true, [](EditorSession &s) { return s.Save(); }},
        {"Save while Load's dialog is open", false, [](EditorSession &s) { return s.Save(); }},
        {"Load while Load's dialog is open", false, [](EditorSession &s) { return s.Load(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PutSaveState(other, {{"Beans", 50}, {"Player1HP", 60}, {"Player2HP", 70}});
        LoadFile(PutSaveState(first, {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}}));
        beans.SetText("9");
        const std::vector<std::uint8_t> other_before = files.Bytes(other);
        const int dialogs_before = dialog.shown;
        messages.asked.clear();
        std::optional<bool> started;

        if (c.during_question) {
            // Another program's values in the file: Save asks first.
            files.WriteInPlace(first, FindTestField("Player2HP")->offset, {0x4D, 0x01});
            messages.answers = {true};
            messages.while_asking = [&](const EditorMessage &) {
                if (!started) {
                    dialog.answers.push_back(other);
                    started = c.other_command(session);
                }
            };
            EXPECT_TRUE(session.Save());
            messages.while_asking = nullptr;

            EXPECT_EQ(messages.asked.size(), 1u);
            EXPECT_EQ(dialog.shown, dialogs_before);
            EXPECT_EQ(Stored(first, "Beans"), 9);  // the values it began with
        } else {
            dialog.answers.push_back(first);
            dialog.while_open = [&] {
                if (!started) {
                    dialog.answers.push_front(other);
                    started = c.other_command(session);
                    dialog.answers.pop_front();
                }
            };
            EXPECT_TRUE(session.Load());
            dialog.while_open = nullptr;

            EXPECT_EQ(dialog.shown, dialogs_before + 1);
            EXPECT_EQ(Stored(first, "Beans"), 3);  // nothing saved
        }
        EXPECT_EQ(started, false);
        EXPECT_TRUE(files.Bytes(other) == other_before);
        EXPECT_TRUE(messages.shown.empty());
        // The session goes on to take commands once the first has ended.
        dialog.answers.clear();
        dialog.answers.push_back(other);
        EXPECT_TRUE(session.Load());
        EXPECT_EQ(Texts(), Shown({{"Beans", "50"}, {"Player1HP", "60"}, {"Player2HP", "70"}}));
    }
}

// The result of a Load or a Save is told to the window only when the
// command has done what it was asked.
TEST_F(EditorSessionTest, TheWindowIsToldOfEachLoadAndSaveThatSucceeded) {
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});
    const std::string bare = PutSaveState("/saves/bare.zs1", {{"Beans", 8}}, Header::kWithout);

    LoadFile(name);
    LoadFile("/saves/short.zs1");  // too short: refused
    session.Load();                // cancelled
    messages.answers = {false};
    LoadFile(bare);  // without the header, and declined
    EXPECT_EQ(window.told, std::vector<std::string>{"loaded " + name});

    window.told.clear();
    session.Save();
    files.WriteInPlace(name, FindTestField("Beans")->offset, {77});
    session.Save();  // asked about another program's values, and declined
    files.faults.fail_flush = true;
    messages.answers = {true};
    session.Save();  // failed
    EXPECT_EQ(window.told, std::vector<std::string>{"saved"});
}

TEST_F(EditorSessionTest, ATextOutOfRangeIsNeverWrittenWrappedOrClamped) {
    // The rules keep this from happening; should a text ever escape them,
    // Save writes nothing rather than a value the user never saw.
    const std::string name =
        PutSaveState("/saves/game.zs1", {{"Beans", 3}, {"Player1HP", 4}, {"Player2HP", 5}});
    LoadFile(name);
    const std::vector<std::uint8_t> before = files.Bytes(name);
    beans.on_change = nullptr;
    beans.SetText("300");

    session.Save();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], OutOfRangeMessage(name));
    EXPECT_TRUE(files.Bytes(name) == before);
}

}  // namespace
}  // namespace korvane::testing
