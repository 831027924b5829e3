#pragma once

#include <QString>
#include <QStringList>

#include "editor_ports.h"

class QWidget;

namespace korvane {

// The editor's Open dialog (ComDlg) on QFileDialog, modal to its owner. It
// keeps the chosen name when the user cancels, and opens in the folder of
// the file chosen last.
class OpenFileDialogAdapter final : public OpenFileDialog {
public:
    explicit OpenFileDialogAdapter(QWidget *owner) : owner_(owner) {}

    void SetDialogTitle(const std::string &title) override;
    void SetFilter(const std::string &filter) override;
    void SetCancelError(bool /*cancel_error*/) override {}
    void ShowOpen() override;
    std::string FileName() const override { return file_name_; }

    // "Text (*.txt)|*.txt|All|*.*|" -> {"Text (*.txt)", "All (*.*)"}: each
    // description and pattern pair as Qt's name filter. A description that
    // already ends in its patterns in parentheses is taken as it is.
    static QStringList NameFilters(const QString &filter);

private:
    QWidget *owner_;
    QString title_;
    QStringList name_filters_;
    std::string file_name_;
};

}  // namespace korvane
