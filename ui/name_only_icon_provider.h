// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

class QFileDialog;

namespace korvane {

// The icons and the Type column of Qt's file dialog, told from each file's
// name and metadata alone. Qt's own provider asks the MIME database for the
// file's type by its content wherever the name leaves it open (a save
// state's ".zs1" among them): it opens every file listed and reads its
// first 16 KiB, for the icon and again for the type, on the window's
// thread, so a folder of thousands of states costs tens of megabytes of
// reads each time it is listed. Here a file's type is the one its name
// gives, with the theme's icon for that type and otherwise the style's file
// icon, as Qt's provider shows it; folders and drives are Qt's own.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    NameOnlyIconProvider();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeDatabase types_;
    QIcon file_;
    QIcon file_link_;
};

// Gives `dialog` a NameOnlyIconProvider that lives as long as the dialog.
// Called as the dialog is made, before it lists any folder.
void ListByNameOnly(QFileDialog *dialog);

}  // namespace korvane
