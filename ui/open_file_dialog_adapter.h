// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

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

    void SetDialogTitle(const std::string &title) override;
    void SetFilter(const std::string &filter) override;
    void SetCancelError(bool /*cancel_error*/) override {}
    bool ShowOpen() override;
    std::string FileName() const override { return file_name_; }
    void SetFileName(const std::string &file_name) override { file_name_ = file_name; }

    // "Text (*.txt)|*.txt|All|*.*|" -> {"Text (*.txt)", "All (*.*)"}: each
    // description and pattern pair as Qt's name filter. A description that
    // already ends in its patterns in parentheses is taken as it is.
    static QStringList NameFilters(const QString &filter);

private:
    QWidget *owner_;
#ifndef _WIN32
    QPointer<QFileDialog> dialog_;
#endif
    QString title_;
    std::string filter_;
    std::string file_name_;
};

}  // namespace korvane
