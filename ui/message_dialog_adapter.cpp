// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "message_dialog_adapter.h"

#include "editor_message_text.h"
#include "key_release.h"

namespace korvane {

QMessageBox::Icon MessageDialogAdapter::IconForStyle(int style) {
    switch (style & 0x70) {
        case kMessageWarning:
            return QMessageBox::Warning;
        case kMessageInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

namespace {

void Prepare(QMessageBox &box) {
    // A file name is shown as it is, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    // Opened by the key that ended the command before it (key_release.h).
    WaitUntilKeysAreUp();
}

// The editor's texts separate lines with CR LF; the box wants a bare line
// feed and would show the CR as a stray glyph.
QString Prompt(const EditorMessage &message) {
    return EditorMessageText(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void MessageDialogAdapter::Show(const EditorMessage &message, int style,
                                const std::string &title) {
    QMessageBox box(IconForStyle(style), FixedText(title), Prompt(message), QMessageBox::Ok,
                    owner_);
    Prepare(box);
    box.exec();
}

bool MessageDialogAdapter::Ask(const EditorMessage &question, const std::string &title) {
    QMessageBox box(QMessageBox::Question, FixedText(title), Prompt(question),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    Prepare(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace korvane
