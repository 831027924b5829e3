// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The Open dialog's icons and types told by the files' names: the same
// icons and types as Qt's own provider gives wherever the name tells the
// type, and the name's type where the content would tell another.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QImage>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "adapters/name_only_icon_provider.h"
#include "platform/translations.h"
#include "shipped_languages.h"

using namespace korvane;
using korvane::testing::ShippedLanguages;

namespace {

QImage IconImage(const QIcon &icon) {
    return icon.pixmap(16, 16).toImage();
}

bool WriteFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A state's header and a little of what follows it, as the emulator writes.
QByteArray StateBytes() {
    QByteArray bytes("ZSNES Save State File V0.6\x1a\x3c", 28);
    for (int i = 0; i < 4096; ++i) {
        bytes.append(static_cast<char>((i * 7919) % 256));
    }
    return bytes;
}

// The folder the tests list: what a folder of states holds besides them.
class Folder {
public:
    Folder() {
        QVERIFY(dir_.isValid());
        QVERIFY(WriteFile(Path("state.zs1"), StateBytes()));
        QVERIFY(WriteFile(Path("notes.txt"), "Beans before the boss\n"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(Path("shot.png")));
        QVERIFY(WriteFile(Path("text-named-as-state.zs1"), "plain words, no state\n"));
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("backups")));
        QVERIFY(QFile::link(Path("state.zs1"), Path("link.zs1")));
        QVERIFY(QFile::link(Path("backups"), Path("link-to-backups")));
    }
    QString Path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString Root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

}  // namespace

class NameOnlyIconProviderTest : public QObject {
    Q_OBJECT

private slots:
    // The icons are what Qt's own dialog shows. So is the Type column where
    // the name tells the type, but for a name that the dialog's filter
    // shows, which is a save state, and a folder, which is named as the
    // desktop's files name one.
    void looksAsQtsOwn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        const QString folder =
            QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
        const QString state = NameOnlyIconProvider::SaveStateDescription();
        QTest::newRow("state.zs1") << "state.zs1" << state;
        QTest::newRow("link.zs1") << "link.zs1" << state;
        QTest::newRow("notes.txt") << "notes.txt" << QString();
        QTest::newRow("shot.png") << "shot.png" << QString();
        QTest::newRow("backups") << "backups" << folder;
        QTest::newRow("link-to-backups") << "link-to-backups" << folder;
    }
    void looksAsQtsOwn() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        Folder folder;
        const QFileInfo info(folder.Path(name.toLatin1().constData()));
        const QFileIconProvider qts;
        const NameOnlyIconProvider ours;
        QCOMPARE(IconImage(ours.icon(info)), IconImage(qts.icon(info)));
        QCOMPARE(ours.type(info), type.isEmpty() ? qts.type(info) : type);
        QVERIFY(!ours.icon(info).isNull());
        QVERIFY(!ours.type(info).isEmpty());
    }

    // A file whose content would say otherwise keeps the type of its name:
    // the content is not looked at.
    void theNameTellsTheType() {
        Folder folder;
        const QFileInfo info(folder.Path("text-named-as-state.zs1"));
        QCOMPARE(NameOnlyIconProvider().type(info), NameOnlyIconProvider::SaveStateDescription());
        QVERIFY(QFileIconProvider().type(info) != NameOnlyIconProvider::SaveStateDescription());
    }

    // One lookup serves every name that the database can't tell apart. Asked
    // in this order, a type kept for a shorter suffix, for the suffix in
    // another case, or for a suffix where the whole name counts, would be
    // shown for the second name of a pair.
    void namesThatDifferWhereTheDatabaseLooksAreToldApart() {
        const QList<QPair<const char *, const char *>> pairs = {
            {"song.gz", "backup.tar.gz"},     // the longest suffix wins
            {"main.c", "main.C"},             // C, then C++: case counts
            {"notes.txt", "CMakeLists.txt"},  // a whole name
            {"build.in", "Makefile.in"},      // a name's beginning
            {"x.out", "gmon.out"},
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const NameOnlyIconProvider ours;
        const QMimeDatabase types;
        for (const auto &[first, second] : pairs) {
            for (const char *name : {first, second}) {
                const QString path = dir.filePath(QString::fromLatin1(name));
                QVERIFY(WriteFile(path, "x\n"));
                const QFileInfo info(path);
                QCOMPARE(ours.type(info),
                         types.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment());
            }
            // The pair is one that the database tells apart.
            QVERIFY2(types.mimeTypeForFile(dir.filePath(QString::fromLatin1(first)),
                                           QMimeDatabase::MatchExtension) !=
                         types.mimeTypeForFile(dir.filePath(QString::fromLatin1(second)),
                                               QMimeDatabase::MatchExtension),
                     second);
        }
    }

    // In each shipped language, a save state and a folder are described in
    // that language, as the program's translation and the desktop's files
    // have them; German as a sample.
    void describedInTheUsersLanguage() {
        Folder folder;
        const QFileInfo state(folder.Path("state.zs1"));
        const QFileInfo backups(folder.Path("backups"));
        const QString english_state = NameOnlyIconProvider().type(state);
        const QString english_folder = NameOnlyIconProvider().type(backups);
        for (const QString &language : ShippedLanguages()) {
            const auto translations = std::make_unique<Translations>(
                QLocale(language), QStringList{QStringLiteral(KORVANE_TRANSLATIONS_DIR)},
                Translations::QtFolders());
            translations->Install();
            const NameOnlyIconProvider ours;
            QVERIFY2(ours.type(state) != english_state, qPrintable(language));
            QVERIFY2(ours.type(backups) != english_folder, qPrintable(language));
            if (language == QLatin1String("de")) {
                QCOMPARE(ours.type(state), QStringLiteral("ZSNES-Speicherstand"));
                QCOMPARE(ours.type(backups), QStringLiteral("Ordner"));
            }
        }
        Translations(QLocale::c(), {}, {}).Install();
    }

    // The dialog's own listing takes the provider: its Type column, for the
    // file whose content says otherwise, is the name's.
    void theDialogListsByName() {
        Folder folder;
        const QString expected =
            NameOnlyIconProvider().type(QFileInfo(folder.Path("text-named-as-state.zs1")));
        for (const bool by_name : {false, true}) {
            auto *dialog = new QFileDialog(nullptr, QString(), folder.Root());
            if (by_name) {
                ListByNameOnly(dialog);
            }
            auto *model = dialog->findChild<QFileSystemModel *>();
            QVERIFY(model != nullptr);
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            const QModelIndex root = model->index(folder.Root());
            model->fetchMore(root);
            QTRY_VERIFY(model->rowCount(root) >= 7);
            const QModelIndex file = model->index(folder.Path("text-named-as-state.zs1"), 2);
            QTRY_VERIFY(!model->data(file).toString().isEmpty());
            QCOMPARE(model->data(file).toString() == expected, by_name);
            // The provider lives as long as the dialog, which may go first.
            delete dialog;
        }
    }
};

QTEST_MAIN(NameOnlyIconProviderTest)
#include "name_only_icon_provider_test.moc"
