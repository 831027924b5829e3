// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// Built by fourth_field_test.sh against a copy of the sources that has a
// fourth field: the window shows four boxes, a file of the old minimum size
// is refused, and Save writes exactly the seven field bytes.

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "fake_editor_ports.h"
#include "main_form.h"
#include "save_state_fixture.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// The layout with the new field, written here by hand: Beans, the three
// players' hit points, low byte first.
constexpr std::size_t kOldMinimumSize = 268181;
constexpr std::size_t kNewMinimumSize = 268437;
const std::set<std::size_t> kFieldBytes = {10000, 267923, 267924, 268179, 268180, 268435, 268436};

void Check(bool condition, const std::string &what) {
    if (!condition) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TempDir dir;
    FakeMessageDialog messages;
    MainForm form({nullptr, &messages, nullptr});
    form.show();

    const QList<QLineEdit *> boxes = form.findChildren<QLineEdit *>();
    Check(boxes.size() == 4, "the window has " + std::to_string(boxes.size()) + " text boxes");
    QLineEdit *player3 = form.findChild<QLineEdit *>(QStringLiteral("txtPlayer3HP"));
    Check(player3 != nullptr && player3->isVisible(), "txtPlayer3HP is shown");

    // The file that Save once lengthened.
    const auto short_path = dir.Path("old.zs1");
    const std::vector<std::uint8_t> short_bytes = MakeSaveStateBytes(kOldMinimumSize);
    WriteFileBytes(short_path, short_bytes);
    form.OpenFile(CoreFileName(short_path));
    Check(messages.shown.size() == 1 &&
              messages.shown[0].prompt.find("at least 268437 bytes") != std::string::npos,
          "a file of the old minimum size is refused as too short");
    auto *save = form.findChild<QAction *>(QStringLiteral("mnuSave"));
    Check(!save->isEnabled(), "Save stays disabled");
    save->trigger();
    Check(ReadFileBytes(short_path) == short_bytes, "the short file is unchanged");

    std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kNewMinimumSize);
    bytes[10000] = 5;
    bytes[267923] = 10;
    bytes[267924] = 0;
    bytes[268179] = 20;
    bytes[268180] = 0;
    bytes[268435] = 0x2C;  // 300
    bytes[268436] = 0x01;
    const auto path = dir.Path("new.zs1");
    WriteFileBytes(path, bytes);
    form.OpenFile(CoreFileName(path));
    Check(messages.shown.size() == 1, "a state with the fourth field loads");
    Check(player3->text() == QStringLiteral("300"), "txtPlayer3HP shows 300");

    // Values that change every byte of every field.
    for (const auto &[name, text] : {std::pair{"txtBeans", "250"},
                                     {"txtPlayer1HP", "1000"},
                                     {"txtPlayer2HP", "2000"},
                                     {"txtPlayer3HP", "99999"}}) {
        form.findChild<QLineEdit *>(QLatin1String(name))->setText(QLatin1String(text));
    }
    Check(player3->text() == QStringLiteral("32767"), "txtPlayer3HP is held at 32767");
    save->trigger();
    Check(messages.shown.size() == 1, "Save succeeds");
    const std::vector<std::uint8_t> after = ReadFileBytes(path);
    Check(after.size() == bytes.size(), "the file keeps its length");
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != bytes[i]) {
            changed.insert(i);
        }
    }
    Check(changed == kFieldBytes,
          "Save changed " + std::to_string(changed.size()) + " bytes, not the seven field bytes");
    Check(after[268435] == 0xFF && after[268436] == 0x7F, "the fourth field holds 32767");
    std::puts("PASS: four boxes, seven bytes");
    return 0;
}
