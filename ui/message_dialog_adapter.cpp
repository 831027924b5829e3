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

void MessageDialogAdapter::Show(const std::string &prompt, int style, const std::string &title) {
    QMessageBox box(IconForStyle(style), QString::fromStdString(title), WithLineFeeds(prompt),
                    QMessageBox::Ok, owner_);
    // A file name is shown as it is, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

}  // namespace korvane
