// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// Built by fourth_field_test.sh against a copy of the sources that has a
// fourth field: the window grows to show four boxes, a file of the old
// minimum size is refused, and Save writes exactly the seven field bytes.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "adapters/editor_message_text.h"
#include "fake_editor_ports.h"
#include "find_control.h"
#include "save_state_fixture.h"
#include "widgets/appearance.h"
#include "windows/main_form.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// The layout with the new field, written here by hand: Beans, the three
// players' hit points, low byte first.
constexpr std::size_t kOldMinimumSize = 268181;
constexpr std::size_t kNewMinimumSize = 268437;
const std::set<std::size_t> kFieldBytes = {10000, 267923, 267924, 268179, 268180, 268435, 268436};

// The new box ends at 3360 + 975 twips across and 1560 + 285 down in
// Picture1, which lies 120 twips right of the client area's left edge; with
// the margins of the window of three fields (135 twips right of the
// rightmost box, 120 below the lowest) the client area is 4590 x 1965
// twips, where three fields give 202 x 91 pixels.
constexpr QSize kClientSize(306, 131);

void Check(bool condition, const std::string &what) {
    if (!condition) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        std::exit(1);
    }
}

std::string Name(const QObject *object) {
    return object->objectName().toStdString();
}

// What the window shows where `widget` lies: its part of a grab of the
// whole window, so that whatever the window cuts off is missing.
QImage Shown(QWidget &window, const QWidget &widget) {
    const QImage grab = window.grab().toImage();
    const QRect at(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return grab.copy(
        QRect(at.topLeft() * grab.devicePixelRatio(), at.size() * grab.devicePixelRatio()));
}

int PixelsOtherThan(const QImage &image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != colour ? 1 : 0;
        }
    }
    return count;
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

    // Every box and every label's text lies inside the client area, which
    // grew to hold the new one.
    const QWidget *client = form.centralWidget();
    Check(client->size() == kClientSize, "the client area is " + std::to_string(client->width()) +
                                             " x " + std::to_string(client->height()) +
                                             " pixels, not 306 x 131");
    for (const QLineEdit *box : boxes) {
        Check(client->rect().contains(QRect(box->mapTo(client, QPoint(0, 0)), box->size())),
              Name(box) + " lies inside the client area");
    }
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        const QSize text(label->fontMetrics().boundingRect(label->text()).width(),
                         label->fontMetrics().height());
        Check(client->rect().contains(QRect(label->mapTo(client, QPoint(0, 0)), text)),
              "the text of " + Name(label) + " lies inside the client area");
    }
    Check(FindControl<QLabel>(&form, "Label1", 2)->text() == QStringLiteral("Player 3 HP"),
          "Label1(2) reads \"Player 3 HP\"");

    // Drawn: in a grab of the window, the empty box shows its edge in the
    // edge colour on all four sides, round its base colour.
    const QImage empty = Shown(form, *player3);
    const QRgb edge = EdgeColour(player3->palette()).rgb();
    const QRgb base = player3->palette().color(QPalette::Base).rgb();
    const int middle_x = empty.width() / 2;
    const int middle_y = empty.height() / 2;
    Check(!empty.isNull() && empty.size() == player3->size() * empty.devicePixelRatio(),
          "the window shows all of txtPlayer3HP");
    Check(empty.pixel(0, middle_y) == edge && empty.pixel(empty.width() - 1, middle_y) == edge &&
              empty.pixel(middle_x, 0) == edge &&
              empty.pixel(middle_x, empty.height() - 1) == edge,
          "the window shows txtPlayer3HP's edge");
    Check(empty.pixel(middle_x, middle_y) == base, "the window shows txtPlayer3HP's base");

    // The file that Save once lengthened.
    const auto short_path = dir.Path("old.zs1");
    const std::vector<std::uint8_t> short_bytes = MakeSaveStateBytes(kOldMinimumSize);
    WriteFileBytes(short_path, short_bytes);
    form.OpenFile(CoreFileName(short_path));
    Check(messages.shown.size() == 1 &&
              messages.shown[0].problem.kind == SaveStateProblem::Kind::kTooShort &&
              EditorMessageText(messages.shown[0]).contains(QLocale().toString(268437)),
          "a file of the old minimum size is refused as too short, for 268437 bytes");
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
    Check(PixelsOtherThan(Shown(form, *player3), base) > PixelsOtherThan(empty, base),
          "the window shows the text of txtPlayer3HP");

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
    std::puts("PASS: four boxes in a larger window, seven bytes");
    return 0;
}
