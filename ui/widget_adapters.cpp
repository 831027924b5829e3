/*
 * Passes text-box and exit calls on to Qt, with strings as UTF-8.
 */
#include "widget_adapters.h"

#include <QCoreApplication>

namespace korvane {

std::string LineEditTextBox::Text() const {
    return edit_->text().toStdString();
}

void LineEditTextBox::SetText(const std::string &text) {
    edit_->setText(QString::fromStdString(text));
}

void ApplicationExit::EndProgram() {
    // Returns to the caller before the event loop ends.
    QCoreApplication::quit();
}

}  // namespace korvane
