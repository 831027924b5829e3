// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QMutex>
#include <QRegularExpression>
#include <QString>

class QFileDialog;

namespace korvane {

// The icons and the Type column of the program's Open dialog, told from
// each file's name and metadata alone.
//
// Qt's own provider asks the MIME database for the file's type by its
// content wherever the name leaves it open (a save state's ".zs1" among
// them): it opens every file listed and reads its first 16 KiB, for the
// icon and again for the type, on the window's thread. Asked by name
// alone, the database still costs some 50 µs a file (Qt 6.4 compiles a
// regular expression for each of its patterns that is no plain suffix, at
// every call), twice a file: so a type is looked up once for all names
// that the lookup can't tell apart, and kept with its icon and
// description.
//
// Every name that the dialog's filter shows is offered as a save state:
// it is listed as one, with the program's own description, also where the
// desktop doesn't know the program's file type; a folder is described as
// the desktop's files name one, in the user's language.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    NameOnlyIconProvider();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

    // How the list describes a save state, in the user's language.
    static QString SaveStateDescription();

private:
    // What the list shows of a file's type: the theme's icon for it (none
    // where the theme has none), and its description.
    struct Shown {
        QIcon themed;
        QString type;
    };
    Shown ShownFor(const QFileInfo &info) const;
    Shown ShownForType(const QMimeType &type) const;
    void LearnPatterns() const;

    QMimeDatabase types_;
    QIcon file_;
    QIcon file_link_;
    // Made on the first lookup, not with the dialog.
    mutable bool patterns_learnt_ = false;
    // The database's patterns that read more of a name than its suffixes
    // ("README*", "CMakeLists.txt", "*~"): a name that fits one is looked
    // up on its own.
    mutable QRegularExpression whole_name_patterns_;
    QRegularExpression save_state_names_;
    // Keyed by the name from its first dot on, as it is written: ".tar.gz"
    // is not ".gz", and ".C" (C++) not ".c".
    mutable QHash<QString, Shown> by_suffixes_;
    mutable Shown save_state_;
    mutable QString folder_;
    // Qt's model asks from its own thread, and its dialog's side bar from
    // the window's.
    mutable QMutex mutex_;
};

// Gives `dialog` a NameOnlyIconProvider that lives as long as the dialog.
// Called as the dialog is made, before it lists any folder.
void ListByNameOnly(QFileDialog *dialog);

}  // namespace korvane
