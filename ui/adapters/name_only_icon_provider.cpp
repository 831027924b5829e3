// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/name_only_icon_provider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QStyle>
#include <memory>

#include "adapters/open_file_dialog_adapter.h"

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

// "*.tar.gz": a pattern that reads nothing of a name but a suffix.
bool IsPlainSuffix(const QString &pattern) {
    static const QRegularExpression plain_suffix(QStringLiteral("^\\*\\.[^*?\\[\\]]+$"));
    return plain_suffix.match(pattern).hasMatch();
}

// One expression for a list of patterns, matched without regard to case,
// which catches every name that one of them catches.
QRegularExpression AnyOf(const QStringList &patterns) {
    QStringList expressions;
    for (const QString &pattern : patterns) {
        expressions << QRegularExpression::wildcardToRegularExpression(
            pattern, QRegularExpression::UnanchoredWildcardConversion);
    }
    if (expressions.isEmpty()) {
        return QRegularExpression(QStringLiteral("(?!)"));  // matches nothing
    }
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(expressions.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption);
}

// A folder as the desktop's files describe one, in the user's language:
// Qt's own word ("Folder") is English in most of the shipped languages,
// and in German not the desktop's ("Verzeichnis" where files say
// "Ordner"). Where the desktop's files have no word in the user's language
// either (French on Debian 13), the program's own.
QString FolderDescription(const QMimeDatabase &types) {
    QString desktops = types.mimeTypeForName(QStringLiteral("inode/directory")).comment();
    const QLocale::Language language = QLocale().language();
    if (language != QLocale::English && language != QLocale::C &&
        desktops.compare(QLatin1String("folder"), Qt::CaseInsensitive) == 0) {
        //: The Open dialog's Type column for a folder, where the desktop has
        //: no word of its own in the user's language.
        return QCoreApplication::translate("korvane::OpenFileDialog", "folder");
    }
    return desktops;
}

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider()
    : file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      file_link_(QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon)),
      // As the dialog's filter matches them: without regard to case.
      save_state_names_(AnyOf({QLatin1String(OpenFileDialogAdapter::kSaveStatePatterns)})) {}

QString NameOnlyIconProvider::SaveStateDescription() {
    //: The Open dialog's Type column for a save state, as the desktop's
    //: file type describes one.
    return QCoreApplication::translate("korvane::OpenFileDialog", "ZSNES save state");
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const {
    if (!info.isFile()) {
        // Folders, drives and the like: Qt tells them by their metadata.
        return QFileIconProvider::icon(info);
    }
    const Shown shown = ShownFor(info);
    if (!shown.themed.isNull()) {
        return shown.themed;
    }
    return info.isSymLink() ? file_link_ : file_;
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const {
    if (info.isDir()) {
        const QMutexLocker lock(&mutex_);
        if (folder_.isEmpty()) {
            folder_ = FolderDescription(types_);
        }
        return folder_;
    }
    if (!info.isFile()) {
        return QFileIconProvider::type(info);
    }
    return ShownFor(info).type;
}

NameOnlyIconProvider::Shown NameOnlyIconProvider::ShownFor(const QFileInfo &info) const {
    const QString name = info.fileName();
    const QMutexLocker lock(&mutex_);
    if (save_state_names_.match(name).hasMatch()) {
        if (save_state_.type.isEmpty()) {
            const QMimeType type =
                types_.mimeTypeForName(QStringLiteral("application/x-zsnes-save-state"));
            save_state_ = {QIcon::fromTheme(
                               type.isValid() ? type.iconName()
                                              : QStringLiteral("application-x-zsnes-save-state")),
                           SaveStateDescription()};
        }
        return save_state_;
    }
    LearnPatterns();
    if (whole_name_patterns_.match(name).hasMatch()) {
        return ShownForType(types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension));
    }
    // A name without a dot has no suffix: it is its own key.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString suffixes = dot < 0 ? name : name.mid(dot);
    auto found = by_suffixes_.constFind(suffixes);
    if (found == by_suffixes_.constEnd()) {
        found = by_suffixes_.insert(
            suffixes, ShownForType(types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension)));
    }
    return *found;
}

NameOnlyIconProvider::Shown NameOnlyIconProvider::ShownForType(const QMimeType &type) const {
    return {QIcon::fromTheme(type.iconName()),
            type.comment().isEmpty() ? type.name() : type.comment()};
}

void NameOnlyIconProvider::LearnPatterns() const {
    if (patterns_learnt_) {
        return;
    }
    patterns_learnt_ = true;
    QStringList whole_name;
    for (const QMimeType &type : types_.allMimeTypes()) {
        for (const QString &pattern : type.globPatterns()) {
            if (!IsPlainSuffix(pattern)) {
                whole_name << pattern;
            }
        }
    }
    whole_name_patterns_ = AnyOf(whole_name);
}

void ListByNameOnly(QFileDialog *dialog) {
    dialog->setIconProvider((new IconProviderKeeper(dialog))->Provider());
}

}  // namespace korvane
