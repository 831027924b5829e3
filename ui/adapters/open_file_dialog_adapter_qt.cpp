// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The Open dialog on Qt's own QFileDialog, everywhere but on Windows.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QLineEdit>

#include "adapters/core_file_name.h"
#include "adapters/name_only_icon_provider.h"
#include "adapters/open_file_dialog_adapter.h"

namespace korvane {
namespace {

// The dialog's files as Qt's file system model gives them, but for the
// blank picture that indents the Name column's caption. The model makes
// that picture anew each time the header is painted, and each new one
// enters Qt's pixmap cache under a key of its own (some 2 KiB for every
// Open dialog shown, until the cache's limit). Here the header is given one
// icon of the same picture, which the cache keeps once; it looks the same.
class SteadyHeaderModel final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) {
            return data;
        }
        const auto image = data.value<QImage>();
        if (header_icon_.isNull() || image != header_image_) {
            header_image_ = image;
            header_icon_ = QIcon(QPixmap::fromImage(image));
        }
        return header_icon_;
    }

private:
    mutable QImage header_image_;
    mutable QIcon header_icon_;
};

// Whether the dialog, which holds names as text, gives back the same bytes.
bool TurnsBackInto(const std::string &name) {
    return ToCoreFileName(FromCoreFileName(name)) == name;
}

// The folder part of a name, "" for a name without one (in the working
// folder).
std::string FolderOf(const std::string &name) {
    const std::size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        return {};
    }
    return name.substr(0, slash == 0 ? 1 : slash);
}

void SelectNothing(QFileDialog *dialog) {
    if (auto *name_box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        name_box->clear();
    }
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>()) {
        if (view->selectionModel() != nullptr) {
            view->selectionModel()->clearSelection();
        }
    }
}

// The dialog closed with its name box's completion list open (Return on a
// name typed whole): the platform hands the focus back to the owner at
// once, and Qt 6.4, still in the list's popup mode then, skips making it
// the active window, and does not later. The owner then takes no menu key,
// and a screen reader, told only that the dialog and the window were
// deactivated, speaks nothing more of it. Qt takes the window for active
// once the platform has given it the focus; no other program's focus is
// taken.
void TakeBackActivation([[maybe_unused]] QWidget *owner) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (owner != nullptr && QApplication::activeWindow() == nullptr &&
        QApplication::activePopupWidget() == nullptr && owner->windowHandle() != nullptr &&
        QGuiApplication::focusWindow() == owner->windowHandle()) {
        QApplication::setActiveWindow(owner);
    }
#endif
}

}  // namespace

OpenFileDialogAdapter::~OpenFileDialogAdapter() {
    // Left to the end of the process without its destructor (see the
    // header): detached from its owner, which would delete it. The
    // application closes its window at exit.
    if (dialog_) {
        dialog_->setParent(nullptr);
    }
}

std::optional<std::string> OpenFileDialogAdapter::AskForSaveState() {
    // The folder of the file chosen last, and its name to select, where the
    // dialog can show them (see below); Qt's own choice of a folder before
    // any file was chosen.
    QString folder;
    QString selected;
    if (!file_name_.empty()) {
        const QFileInfo chosen(FromCoreFileName(file_name_));
        // Qt's dialog takes every name as text. A name that is not, such as
        // bytes that are not UTF-8, would be selected as its twin with
        // "\uFFFD" in their place, and Enter would load that other file:
        // only its folder is shown, and no name is selected.
        const std::string chosen_folder = FolderOf(file_name_);
        if (TurnsBackInto(file_name_) || chosen_folder.empty() || TurnsBackInto(chosen_folder)) {
            folder = chosen.absolutePath();
        }
        if (TurnsBackInto(file_name_)) {
            selected = chosen.fileName();
        }
    }
    if (!dialog_) {
        // Made in that folder: made without one, it would list the working
        // folder (or the one in Qt's shared settings) first, for nothing.
        // Qt's model asks for icons and types only of the rows it shows,
        // once the dialog is shown: the icon provider is in place by then.
        dialog_ = new QFileDialog(owner_, QString(), folder);
        ListByNameOnly(dialog_);
        dialog_->setObjectName(QStringLiteral("ComDlg"));
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setFileMode(QFileDialog::ExistingFile);
        dialog_->setProxyModel(new SteadyHeaderModel(dialog_));
    }
    dialog_->setWindowTitle(Title());
    dialog_->setNameFilters({Filter()});
    if (!folder.isEmpty() && QDir(folder) != dialog_->directory()) {
        dialog_->setDirectory(folder);
    }
    if (!selected.isEmpty()) {
        dialog_->selectFile(selected);
    } else if (!file_name_.empty()) {
        SelectNothing(dialog_);
    }
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    // A dialog that is only hidden keeps its file name's completion list
    // open, and that list would take the keys meant for the main window.
    for (QCompleter *completer : dialog_->findChildren<QCompleter *>()) {
        if (completer->popup() != nullptr) {
            completer->popup()->hide();
        }
    }
    TakeBackActivation(owner_);
    // A cancel keeps the name chosen before.
    if (!accepted || dialog_->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    file_name_ = ToCoreFileName(dialog_->selectedFiles().constFirst());
    return file_name_;
}

}  // namespace korvane
