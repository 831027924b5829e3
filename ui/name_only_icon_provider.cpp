// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "name_only_icon_provider.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>
#include <QStyle>
#include <memory>

namespace korvane {
namespace {

// The dialog takes no ownership of its icon provider, and its model asks the
// provider until the model is gone: a child of the dialog made after the
// model is deleted after it.
class IconProviderKeeper final : public QObject {
public:
    explicit IconProviderKeeper(QObject *parent)
        : QObject(parent), provider_(std::make_unique<NameOnlyIconProvider>()) {}
    NameOnlyIconProvider *Provider() const { return provider_.get(); }

private:
    std::unique_ptr<NameOnlyIconProvider> provider_;
};

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider()
    : file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      file_link_(QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon)) {}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const {
    if (!info.isFile()) {
        // Folders, drives and the like: Qt tells them by their metadata.
        return QFileIconProvider::icon(info);
    }
    const QMimeType type = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    QIcon themed = QIcon::fromTheme(type.iconName());
    if (!themed.isNull()) {
        return themed;
    }
    return info.isSymLink() ? file_link_ : file_;
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const {
    if (!info.isFile()) {
        return QFileIconProvider::type(info);
    }
    const QMimeType type = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

void ListByNameOnly(QFileDialog *dialog) {
    dialog->setIconProvider((new IconProviderKeeper(dialog))->Provider());
}

}  // namespace korvane
