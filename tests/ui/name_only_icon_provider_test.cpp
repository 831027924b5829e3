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

#include "name_only_icon_provider.h"

using namespace korvane;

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
    void looksAsQtsOwn_data() {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"state.zs1", "notes.txt", "shot.png", "backups", "link.zs1", "link-to-backups"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Where the name tells the type, the icon and the Type column are what
    // Qt's own dialog shows.
    void looksAsQtsOwn() {
        QFETCH(QString, name);
        Folder folder;
        const QFileInfo info(folder.Path(name.toLatin1().constData()));
        const QFileIconProvider qts;
        const NameOnlyIconProvider ours;
        QCOMPARE(IconImage(ours.icon(info)), IconImage(qts.icon(info)));
        QCOMPARE(ours.type(info), qts.type(info));
        QVERIFY(!ours.icon(info).isNull());
        QVERIFY(!ours.type(info).isEmpty());
    }

    // A file whose content would say otherwise keeps the type of its name:
    // the content is not looked at.
    void theNameTellsTheType() {
        Folder folder;
        const QFileInfo info(folder.Path("text-named-as-state.zs1"));
        const QMimeType by_name =
            QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        QCOMPARE(NameOnlyIconProvider().type(info), by_name.comment());
        QVERIFY(QFileIconProvider().type(info) != by_name.comment());  // Qt's reads it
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
