#include "message_dialog_adapter.h"

#include "display_text.h"

namespace korvane {

QMessageBox::Icon MessageDialogAdapter::IconForStyle(int style) {
    switch (style & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

void MessageDialogAdapter::Show(const std::string &prompt, int style, const std::string &title) {
    QMessageBox box(IconForStyle(style), QString::fromStdString(title), DisplayText(prompt),
                    QMessageBox::Ok, owner_);
    // A file name is shown as it is, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

}  // namespace korvane
