#include "open_file_dialog_adapter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>

#include "core_file_name.h"

namespace korvane {

void OpenFileDialogAdapter::SetDialogTitle(const std::string &title) {
    title_ = QString::fromStdString(title);
}

void OpenFileDialogAdapter::SetFilter(const std::string &filter) {
    name_filters_ = NameFilters(QString::fromStdString(filter));
}

QStringList OpenFileDialogAdapter::NameFilters(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(suffix) ? description
                                                 : description + QLatin1Char(' ') + suffix);
    }
    return filters;
}

OpenFileDialogAdapter::~OpenFileDialogAdapter() {
    // Left to the end of the process without its destructor (see the
    // header): detached from its owner, which would delete it. The
    // application closes its window at exit.
    if (dialog_) {
        dialog_->setParent(nullptr);
    }
}

void OpenFileDialogAdapter::ShowOpen() {
    if (!dialog_) {
        dialog_ = new QFileDialog(owner_);
        dialog_->setObjectName(QStringLiteral("ComDlg"));
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setFileMode(QFileDialog::ExistingFile);
    }
    dialog_->setWindowTitle(title_);
    dialog_->setNameFilters(name_filters_);
    if (!file_name_.empty()) {
        const QFileInfo chosen(FromCoreFileName(file_name_));
        dialog_->setDirectory(chosen.absolutePath());
        dialog_->selectFile(chosen.fileName());
    }
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    // A dialog that is only hidden keeps its file name's completion list
    // open, and that list would take the keys meant for the main window.
    for (QCompleter *completer : dialog_->findChildren<QCompleter *>()) {
        if (completer->popup() != nullptr) {
            completer->popup()->hide();
        }
    }
    // A cancel keeps the name chosen before.
    if (accepted && !dialog_->selectedFiles().isEmpty()) {
        file_name_ = ToCoreFileName(dialog_->selectedFiles().constFirst());
    }
}

}  // namespace korvane
