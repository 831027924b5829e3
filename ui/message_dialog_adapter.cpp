// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "message_dialog_adapter.h"

#include "line_breaks.h"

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
}

}  // namespace

void MessageDialogAdapter::Show(const std::string &prompt, int style, const std::string &title) {
    QMessageBox box(IconForStyle(style), QString::fromStdString(title), WithLineFeeds(prompt),
                    QMessageBox::Ok, owner_);
    Prepare(box);
    box.exec();
}

bool MessageDialogAdapter::Ask(const std::string &prompt, const std::string &title) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), WithLineFeeds(prompt),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    Prepare(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace korvane
