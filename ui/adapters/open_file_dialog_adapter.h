// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "editor_ports.h"

class QWidget;

namespace korvane {

// The editor's Open dialog (ComDlg), modal to its owner. It keeps the chosen
// name when the user cancels, and opens in the folder of the file chosen
// last.
//
// Qt's QFileDialog stores its history and last folder in the settings that
// every Qt program shares (QtProject.conf; on Windows the registry) when it
// is destroyed, and the editor writes no file but the save state. So one
// QFileDialog serves the whole run and is never destroyed; kept alive, it
// still remembers its folder for the run. On Windows, where merely making a
// QFileDialog creates Qt's key in the registry, the adapter calls the
// system's Open dialog itself (open_file_dialog_adapter_windows.cpp), the
// one that Qt would show there.
class OpenFileDialogAdapter final : public OpenFileDialog {
public:
    explicit OpenFileDialogAdapter(QWidget *owner) : owner_(owner) {}
    ~OpenFileDialogAdapter() override;
    OpenFileDialogAdapter(const OpenFileDialogAdapter &) = delete;
    OpenFileDialogAdapter &operator=(const OpenFileDialogAdapter &) = delete;

    std::optional<std::string> AskForSaveState() override;
    void StartFrom(const std::string &file_name) override { file_name_ = file_name; }

    // The dialog's title and its one filter, in the user's language. The
    // filter's description ends in its patterns, kSaveStatePatterns, in
    // parentheses, where Qt's dialog reads them.
    static QString Title();
    static QString Filter();
    static constexpr const char *kSaveStatePatterns = "*.zs*";

private:
    QWidget *owner_;
#ifndef _WIN32
    QPointer<QFileDialog> dialog_;
#endif
    // The file chosen last, in the dialog or outside it.
    std::string file_name_;
};

}  // namespace korvane
