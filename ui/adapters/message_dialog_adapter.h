// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>

#include "editor_ports.h"

class QWidget;

namespace korvane {

// The editor's message box on QMessageBox, modal to its owner window and
// titled with the editor's name (never with the window's unsaved marker).
class MessageDialogAdapter final : public MessageDialog {
public:
    explicit MessageDialogAdapter(QWidget *owner) : owner_(owner) {}

    // Information for the notice that no file was chosen, a warning for any
    // other message; one OK button.
    void Show(const EditorMessage &message) override;
    // A question box: Yes and No, No the default and Escape's answer.
    bool Ask(const EditorMessage &question) override;

private:
    QWidget *owner_;
};

}  // namespace korvane
