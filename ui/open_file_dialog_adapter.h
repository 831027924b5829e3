#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "editor_ports.h"

class QWidget;

namespace korvane {

// The editor's Open dialog (ComDlg) on QFileDialog, modal to its owner. It
// keeps the chosen name when the user cancels, and opens in the folder of
// the file chosen last.
//
// One QFileDialog serves the whole run and is never destroyed: its
// destructor stores the dialog's history and last folder in the settings
// that every Qt program shares (QtProject.conf, on Windows the registry),
// and the editor writes no file but the save state. Kept alive, it still
// remembers its folder for the run.
class OpenFileDialogAdapter final : public OpenFileDialog {
public:
    explicit OpenFileDialogAdapter(QWidget *owner) : owner_(owner) {}
    ~OpenFileDialogAdapter() override;
    OpenFileDialogAdapter(const OpenFileDialogAdapter &) = delete;
    OpenFileDialogAdapter &operator=(const OpenFileDialogAdapter &) = delete;

    void SetDialogTitle(const std::string &title) override;
    void SetFilter(const std::string &filter) override;
    void SetCancelError(bool /*cancel_error*/) override {}
    void ShowOpen() override;
    std::string FileName() const override { return file_name_; }
    void SetFileName(const std::string &file_name) override { file_name_ = file_name; }

    // "Text (*.txt)|*.txt|All|*.*|" -> {"Text (*.txt)", "All (*.*)"}: each
    // description and pattern pair as Qt's name filter. A description that
    // already ends in its patterns in parentheses is taken as it is.
    static QStringList NameFilters(const QString &filter);

private:
    QWidget *owner_;
    QPointer<QFileDialog> dialog_;
    QString title_;
    QStringList name_filters_;
    std::string file_name_;
};

}  // namespace korvane
