// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "editor_session.h"
#include "fake_editor_ports.h"
#include "fake_text_box.h"
#include "field_rules.h"
#include "memory_file_access.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

class EditorSessionTest : public ::testing::Test {
protected:
    EditorSessionTest() {
        beans.on_change = [](FakeTextBox &box) { ControlInput2(box, 255); };
        player1.on_change = [](FakeTextBox &box) { ControlInput(box, 32767); };
        player2.on_change = [](FakeTextBox &box) { ControlInput(box, 32767); };
        session.WindowLoad();
    }

    std::string PutSaveState(const std::string &name, const FieldBytes &fields) {
        std::vector<std::uint8_t> bytes = MakeSaveStateBytes(268181);
        SetFieldBytes(bytes, fields);
        files.Put(name, {bytes});
        return name;
    }

    void LoadFile(const std::string &name) {
        dialog.answers.push_back(name);
        session.Load();
    }

    std::vector<std::string> Texts() const {
        return {beans.Text(), player1.Text(), player2.Text()};
    }

    FakeTextBox beans, player1, player2;
    FakeMenuItem save_item;
    FakeOpenFileDialog dialog;
    FakeMessageDialog messages;
    FakeProgramExit program;
    MemoryFileAccess files;
    EditorSession session{{{beans, player1, player2}, save_item, dialog, messages, program},
                          files};
};

TEST_F(EditorSessionTest, WindowLoadOnlyDisablesSave) {
    EXPECT_FALSE(save_item.enabled);
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(files.opens(), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(beans.changes + player1.changes + player2.changes, 0);
}

TEST_F(EditorSessionTest, LoadAsksForASaveStateAndShowsItsValues) {
    LoadFile(PutSaveState("/saves/game.zs1", {77, 0x2C, 0x01, 0xFF, 0x7F}));

    EXPECT_EQ(dialog.title, "Open a Korvane - Quellmark .zs* file");
    EXPECT_EQ(dialog.filter, "ZSNES Save State (*.zs*)|*.zs*|");
    EXPECT_EQ(dialog.cancel_error, false);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"77", "300", "32767"}));
    EXPECT_TRUE(save_item.enabled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(files.open_now(), 0);
}

TEST_F(EditorSessionTest, LoadWithoutAFileNameShowsTheMessageAndChangesNothing) {
    dialog.answers.push_back(std::nullopt);  // cancelled before any file was chosen
    session.Load();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt,
              "Please load a Korvane File or\r\nim gonna go Super Saiya-jin on your ass.");
    EXPECT_EQ(messages.shown[0].style, 64);
    EXPECT_EQ(messages.shown[0].title, "Korvane - Quellmark");
    EXPECT_FALSE(save_item.enabled);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(files.opens(), 0);
}

TEST_F(EditorSessionTest, LoadEnablesSaveBeforeTheFileIsRead) {
    std::optional<bool> enabled_at_open;
    files.on_open = [&](const std::string &, FileOpenMode) {
        enabled_at_open = save_item.enabled;
    };
    LoadFile(PutSaveState("/saves/game.zs1", {1, 1, 0, 1, 0}));
    EXPECT_EQ(enabled_at_open, true);
}

TEST_F(EditorSessionTest, HitPointsBelowOneShowAsOneAndAreSavedAsOne) {
    struct Case {
        std::uint8_t low, high;
        std::string shown;
        std::uint8_t saved_low, saved_high;
    };
    const Case cases[] = {
        {0x00, 0x00, "1", 0x01, 0x00},     {0xFF, 0xFF, "1", 0x01, 0x00},
        {0x00, 0x80, "1", 0x01, 0x00},     {0x01, 0x00, "1", 0x01, 0x00},
        {0xFF, 0x7F, "32767", 0xFF, 0x7F}, {0x39, 0x30, "12345", 0x39, 0x30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown + " from " + std::to_string(c.high * 256 + c.low));
        LoadFile(PutSaveState("/saves/hp.zs1", {5, c.low, c.high, c.low, c.high}));
        EXPECT_EQ(player1.Text(), c.shown);
        EXPECT_EQ(player2.Text(), c.shown);

        session.Save();

        const FieldBytes stored = GetFieldBytes(files.Bytes("/saves/hp.zs1"));
        EXPECT_EQ(stored.player1_low, c.saved_low);
        EXPECT_EQ(stored.player1_high, c.saved_high);
        EXPECT_EQ(stored.player2_low, c.saved_low);
        EXPECT_EQ(stored.player2_high, c.saved_high);
    }
}

TEST_F(EditorSessionTest, EveryBeansValueSurvivesLoadAndSaveUnchanged) {
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const std::string name = PutSaveState("/saves/beans.zs1", {byte, 0x10, 0x00, 0x20, 0x00});
        const std::vector<std::uint8_t> before = files.Bytes(name);
        LoadFile(name);
        ASSERT_EQ(beans.Text(), std::to_string(value));
        session.Save();
        ASSERT_TRUE(files.Bytes(name) == before) << value;
    }
}

TEST_F(EditorSessionTest, SaveWritesTheEditedTextsIntoTheLoadedFileWithoutAsking) {
    const std::string name = PutSaveState("/saves/game.zs1", {1, 1, 0, 1, 0});
    LoadFile(name);
    beans.SetText("300");      // held at 255
    player1.SetText("1.5");    // rounds to 2
    player2.SetText("12abc");  // reads 12

    session.Save();
    session.Save();  // a second save writes the same values again

    EXPECT_EQ(dialog.shown, 1);
    const FieldBytes stored = GetFieldBytes(files.Bytes(name));
    EXPECT_EQ(stored.beans, 255);
    EXPECT_EQ(stored.player1_low, 2);
    EXPECT_EQ(stored.player2_low, 12);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"255", "1.5", "12abc"}));
    EXPECT_TRUE(save_item.enabled);
}

TEST_F(EditorSessionTest, CancelledLoadKeepsTheFileChosenBefore) {
    const std::string name = PutSaveState("/saves/game.zs1", {10, 10, 0, 10, 0});
    LoadFile(name);
    PutSaveState(name, {20, 20, 0, 20, 0});  // changed since by the emulator

    dialog.answers.push_back(std::nullopt);
    session.Load();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"20", "20", "20"}));
}

TEST_F(EditorSessionTest, FailedLoadIsReportedAndLeavesTheEditorAsItWas) {
    LoadFile(PutSaveState("/saves/good.zs1", {3, 4, 0, 5, 0}));
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});

    LoadFile("/saves/short.zs1");

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Korvane - Quellmark");
    EXPECT_EQ(messages.shown[0].style, kMessageWarning);
    EXPECT_NE(messages.shown[0].prompt.find("\"/saves/short.zs1\" is too short"),
              std::string::npos);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_TRUE(save_item.enabled);

    // The file is complete by now; Save still writes where the texts came
    // from, never the first file's values into the second.
    const std::string later = PutSaveState("/saves/short.zs1", {9, 9, 0, 9, 0});
    const std::vector<std::uint8_t> untouched = files.Bytes(later);
    player1.SetText("44");
    session.Save();
    EXPECT_TRUE(files.Bytes(later) == untouched);
    EXPECT_EQ(GetFieldBytes(files.Bytes("/saves/good.zs1")).player1_low, 44);
}

TEST_F(EditorSessionTest, FailedFirstLoadLeavesSaveDisabled) {
    files.Put("/saves/short.zs1", {MakeSaveStateBytes(500)});
    std::optional<bool> enabled_at_open;
    files.on_open = [&](const std::string &, FileOpenMode) {
        enabled_at_open = save_item.enabled;
    };

    LoadFile("/saves/short.zs1");

    EXPECT_EQ(enabled_at_open, true);  // the steps of a Load keep their order
    EXPECT_FALSE(save_item.enabled);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));

    // Completed later, the file still gets no empty texts written as zeros.
    const std::string later = PutSaveState("/saves/short.zs1", {9, 9, 0, 9, 0});
    const std::vector<std::uint8_t> untouched = files.Bytes(later);
    session.Save();
    EXPECT_TRUE(files.Bytes(later) == untouched);
}

// A file named on the command line or dropped on the window: loaded as if
// chosen in the dialog, which then holds it.
TEST_F(EditorSessionTest, OpenLoadsAFileNamedOutsideTheDialogAsLoadWould) {
    const std::string name = PutSaveState("/saves/named.zs1", {6, 7, 0, 0, 0});

    session.Open(name);

    EXPECT_EQ(dialog.shown, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"6", "7", "1"}));
    EXPECT_TRUE(save_item.enabled);
    EXPECT_EQ(dialog.FileName(), name);  // the dialog opens next in its folder
    player1.SetText("300");
    session.Save();
    EXPECT_EQ(GetFieldBytes(files.Bytes(name)).player1_low, 0x2C);

    // A cancelled Load afterwards reads that file again, as after any Load.
    PutSaveState(name, {8, 9, 0, 9, 0});
    dialog.answers.push_back(std::nullopt);
    session.Load();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"8", "9", "9"}));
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
        const std::string from_load = messages.shown[0].prompt;

        messages.shown.clear();
        session.Open(name);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, from_load);
        EXPECT_EQ(messages.shown[0].style, kMessageWarning);
        EXPECT_FALSE(save_item.enabled);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    }
    EXPECT_FALSE(files.Exists("/saves/missing.zs1"));
    EXPECT_EQ(files.writes(), 0);
    // An empty name is no file, as it is from the dialog.
    messages.shown.clear();
    session.Open("");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].style, kMessageInformation);
}

TEST_F(EditorSessionTest, FailedSaveIsReportedAndSaveStaysEnabled) {
    const std::string name = PutSaveState("/saves/game.zs1", {3, 4, 0, 5, 0});
    LoadFile(name);
    files.faults.fail_flush = true;

    session.Save();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].prompt.find("failed"), std::string::npos);
    EXPECT_TRUE(save_item.enabled);
    EXPECT_EQ(files.open_now(), 0);
}

TEST_F(EditorSessionTest, ATextOutOfRangeIsNeverWrittenWrappedOrClamped) {
    // The rules keep this from happening; should a text ever escape them,
    // Save writes nothing rather than a value the user never saw.
    const std::string name = PutSaveState("/saves/game.zs1", {3, 4, 0, 5, 0});
    LoadFile(name);
    const std::vector<std::uint8_t> before = files.Bytes(name);
    beans.on_change = nullptr;
    beans.SetText("300");

    session.Save();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].prompt.find("nothing was saved"), std::string::npos);
    EXPECT_TRUE(files.Bytes(name) == before);
}

TEST_F(EditorSessionTest, ExitEndsTheProgramWithoutWriting) {
    const std::string name = PutSaveState("/saves/game.zs1", {3, 4, 0, 5, 0});
    LoadFile(name);
    const std::vector<std::uint8_t> before = files.Bytes(name);
    beans.SetText("99");

    session.Exit();

    EXPECT_EQ(program.ended, 1);
    EXPECT_TRUE(files.Bytes(name) == before);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korvane::testing
