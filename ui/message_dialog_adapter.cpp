// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "message_dialog_adapter.h"

#include "editor_message_text.h"

namespace korvane {
namespace {

QMessageBox::Icon IconOf(EditorMessage::Kind kind) {
    switch (kind) {
        case EditorMessage::Kind::kProblem:
            return QMessageBox::Warning;
        case EditorMessage::Kind::kNotice:
            return QMessageBox::Information;
        case EditorMessage::Kind::kQuestion:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

void Prepare(QMessageBox &box) {
    // A file name is shown as it is, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
}

}  // namespace

void MessageDialogAdapter::Show(const EditorMessage &message) {
    QMessageBox box(IconOf(message.kind), EditorTitle(), EditorMessageText(message),
                    QMessageBox::Ok, owner_);
    Prepare(box);
    box.exec();
}

bool MessageDialogAdapter::Ask(const EditorMessage &question) {
    QMessageBox box(IconOf(question.kind), EditorTitle(), EditorMessageText(question),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    Prepare(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace korvane
