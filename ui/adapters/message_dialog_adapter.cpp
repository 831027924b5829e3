// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/message_dialog_adapter.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "accessibility/key_release.h"
#include "adapters/editor_message_text.h"

namespace korvane {
namespace {

// Every message shown is about something that kept a command from its end,
// but for the notice that no file was chosen.
QMessageBox::Icon IconOf(const EditorMessage &message) {
    return message.subject == EditorMessage::Subject::kNoFile ? QMessageBox::Information
                                                              : QMessageBox::Warning;
}

// A name has no spaces to break its line at, so a long one would run the
// box past the screen's edge or be cut off at the label's: it is cut in its
// middle to what the label takes on one line, and shown whole in the box's
// details, where it wraps. QMessageBox makes a box that must wrap its text
// half the screen wide, at most 500 pixels; the icon and the margins take
// the rest.
int WidestName(const QMessageBox &box) {
    const QScreen *screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const int screen_width = screen != nullptr ? screen->availableGeometry().width() : 800;
    constexpr int kIconAndMargins = 120;
    return std::max(std::min(screen_width / 2, 500) - kIconAndMargins, kIconAndMargins);
}

void Prepare(QMessageBox &box, const EditorMessage &message) {
    // A file name is shown as it is, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    const QString name = ShownFileName(message);
    const QString shown = box.fontMetrics().elidedText(name, Qt::ElideMiddle, WidestName(box));
    box.setText(EditorMessageText(message, shown));
    if (shown != name) {
        box.setDetailedText(name);
    }
}

}  // namespace

void MessageDialogAdapter::Show(const EditorMessage &message) {
    QMessageBox box(IconOf(message), EditorTitle(), {}, QMessageBox::Ok, owner_);
    Prepare(box, message);
    // Opened once the key that closed the window before it is up
    // (key_release.h).
    ExecOnceKeyIsUp(box);
}

bool MessageDialogAdapter::Ask(const EditorMessage &question) {
    QMessageBox box(QMessageBox::Question, EditorTitle(), {}, QMessageBox::Yes | QMessageBox::No,
                    owner_);
    Prepare(box, question);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return ExecOnceKeyIsUp(box) == QMessageBox::Yes;
}

}  // namespace korvane
