// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>

#include "editor_ports.h"

class QWidget;

namespace korvane {

// The editor's message box on QMessageBox, modal to its owner window.
class MessageDialogAdapter final : public MessageDialog {
public:
    explicit MessageDialogAdapter(QWidget *owner) : owner_(owner) {}

    void Show(const EditorMessage &message, int style, const std::string &title) override;
    // A question box: Yes and No, No the default and Escape's answer.
    bool Ask(const EditorMessage &question, const std::string &title) override;

    // The icon that a style asks for: 48 warning, 64 information, the only
    // two the editor uses. Only the OK button is offered.
    static QMessageBox::Icon IconForStyle(int style);

private:
    QWidget *owner_;
};

}  // namespace korvane
