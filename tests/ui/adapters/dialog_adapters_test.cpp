// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The Open dialog and message box adapters on Qt's real dialogs, answered
// from a timer as a user would answer them.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "adapters/message_dialog_adapter.h"
#include "adapters/open_file_dialog_adapter.h"
#include "editor_messages.h"
#include "when_modal.h"

using namespace korvane;
using korvane::testing::ChooseFile;
using korvane::testing::WhenModal;

Q_DECLARE_METATYPE(korvane::EditorMessage)

class DialogAdaptersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The dialog as the user sees it, and the file it holds: the one chosen,
    // kept on a cancel, or one handed to it from outside.
    void openDialogChoosesAndKeepsTheNameOnCancel() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("game.zs1"));
        const QString elsewhere = dir.filePath(QStringLiteral("sub/named.zs2"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        for (const QString &name : {path, elsewhere}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Korvane - Quellmark*"));
        owner.show();
        OpenFileDialogAdapter dialog(&owner);

        QString title;
        QStringList filters;
        QWidget *parent = nullptr;
        WhenModal([&](QWidget *modal) {
            auto *file_dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(file_dialog != nullptr);
            title = file_dialog->windowTitle();
            filters = file_dialog->nameFilters();
            parent = file_dialog->parentWidget();
            ChooseFile(file_dialog, path);
        });
        QCOMPARE(dialog.AskForSaveState(), std::optional(path.toStdString()));
        QCOMPARE(title, QStringLiteral("Open a Korvane - Quellmark .zs* file"));
        QCOMPARE(filters, QStringList{"ZSNES Save State (*.zs*)"});
        QCOMPARE(parent, &owner);

        // Where the dialog opens next, and the file it shows selected.
        QString directory;
        QStringList selected;
        const auto cancel = [&](QWidget *modal) {
            auto *file_dialog = qobject_cast<QFileDialog *>(modal);
            directory = file_dialog->directory().absolutePath();
            selected = file_dialog->selectedFiles();
            file_dialog->reject();
        };
        WhenModal(cancel);
        QCOMPARE(dialog.AskForSaveState(), std::nullopt);
        QCOMPARE(directory, QDir(dir.path()).absolutePath());  // opens where the last file was
        QCOMPARE(selected, QStringList{path});
        WhenModal(cancel);
        QCOMPARE(dialog.AskForSaveState(), std::nullopt);
        QCOMPARE(selected, QStringList{path});  // a cancel keeps the name

        dialog.StartFrom(elsewhere.toStdString());  // named on the command line
        WhenModal(cancel);
        QCOMPARE(dialog.AskForSaveState(), std::nullopt);
        QCOMPARE(directory, QFileInfo(elsewhere).absolutePath());
        QCOMPARE(selected, QStringList{elsewhere});
    }

    // Qt's dialog holds names as text: a name that is not UTF-8 would be
    // selected as its twin with U+FFFD, which Enter would then load. Its
    // folder is shown and nothing is selected, also after a name that was.
    void openDialogSelectsNoNameThatItCantGiveBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(QStringLiteral("game.zs1"));
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        const std::string bad = folder + "/bad\xff.zst";
        const std::string twin = folder + "/bad\xef\xbf\xbd.zst";
        for (const std::string &name : {QFile::encodeName(good).toStdString(), bad, twin}) {
            std::ofstream(name, std::ios::binary) << "state";
        }
        QWidget owner;
        owner.show();
        OpenFileDialogAdapter dialog(&owner);
        WhenModal([&](QWidget *modal) { ChooseFile(qobject_cast<QFileDialog *>(modal), good); });
        QCOMPARE(dialog.AskForSaveState(), std::optional(good.toStdString()));

        dialog.StartFrom(bad);  // named on the command line
        QString directory, name_box_text = QStringLiteral("not looked at");
        QStringList selected;
        WhenModal([&](QWidget *modal) {
            auto *file_dialog = qobject_cast<QFileDialog *>(modal);
            directory = file_dialog->directory().absolutePath();
            selected = file_dialog->selectedFiles();
            auto *name_box = file_dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name_box != nullptr);
            name_box_text = name_box->text();
            // Enter, as the user would press it; the dialog is closed after.
            QTest::keyClick(name_box, Qt::Key_Return);
            QMetaObject::invokeMethod(file_dialog, "reject", Qt::QueuedConnection);
        });
        const std::optional<std::string> chosen = dialog.AskForSaveState();
        QCOMPARE(directory, QDir(dir.path()).absolutePath());
        QCOMPARE(name_box_text, QString());
        QCOMPARE(selected, QStringList());
        QVERIFY2(chosen == std::nullopt, chosen ? chosen->c_str() : "");
    }

    // Qt's file dialog stores its history and last folder in the settings
    // that all Qt programs share when it is destroyed; the editor's must not.
    void openDialogStoresNothingInTheSharedQtSettings() {
        const QString shared =
            QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        QFile::remove(shared);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            QWidget owner;
            owner.show();
            OpenFileDialogAdapter dialog(&owner);
            WhenModal([&](QWidget *modal) {
                auto *file_dialog = qobject_cast<QFileDialog *>(modal);
                file_dialog->setDirectory(dir.path());
                file_dialog->selectFile(dir.filePath(QStringLiteral("none.zs1")));
                file_dialog->reject();
            });
            QCOMPARE(dialog.AskForSaveState(), std::nullopt);
            WhenModal([](QWidget *modal) { qobject_cast<QFileDialog *>(modal)->reject(); });
            QCOMPARE(dialog.AskForSaveState(), std::nullopt);
        }
        QCoreApplication::processEvents();
        QVERIFY2(!QFileInfo::exists(shared), qPrintable(shared + " was written"));
    }

    // A message box as the user sees it: the editor's name as its title,
    // never the window's unsaved marker; the icon of its kind, one OK, and
    // the message's lines, a file name as plain text.
    void messageBoxShowsItsKindAndItsLines_data() {
        QTest::addColumn<EditorMessage>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("no file") << NoFileMessage() << int{QMessageBox::Information}
                                 << QStringLiteral(
                                        "Please load a Korvane File or\n"
                                        "im gonna go Super Saiya-jin on your ass.");
        QTest::newRow("another computer")
            << OtherComputerMessage("<b>not</b> bold") << int{QMessageBox::Warning}
            << QStringLiteral(
                   "The file \"<b>not</b> bold\" is on another computer.\n"
                   "The editor opens save states on this computer only.");
    }

    void messageBoxShowsItsKindAndItsLines() {
        QFETCH(EditorMessage, message);
        QFETCH(int, icon);
        QFETCH(QString, text);
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Korvane - Quellmark*"));
        owner.show();
        MessageDialogAdapter messages(&owner);
        QString shown_text, title;
        QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QList<QAbstractButton *> buttons;
        QWidget *parent = nullptr;
        WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box != nullptr);
            shown_text = box->text();
            title = box->windowTitle();
            shown_icon = box->icon();
            format = box->textFormat();
            buttons = box->buttons();
            parent = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
        messages.Show(message);
        QCOMPARE(shown_text, text);
        QCOMPARE(title, QStringLiteral("Korvane - Quellmark"));
        QCOMPARE(int{shown_icon}, icon);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(parent, &owner);
    }

    // A name with no space to break its line at, 1094 characters long: the
    // box stays inside the screen, and the whole name is in its details.
    void aLongNameFitsTheScreenAndIsShownWholeInTheDetails() {
        const std::string name = "/saves/" + std::string(1083, 'n') + ".zs1";
        QWidget owner;
        owner.show();
        MessageDialogAdapter messages(&owner);
        for (const bool question : {false, true}) {
            QString text, details;
            int width = 0;
            int screen_width = 0;
            int widest_word = 0;
            int label_width = 0;
            WhenModal([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box != nullptr);
                text = box->text();
                details = box->detailedText();
                width = box->frameGeometry().width();
                screen_width = box->screen()->availableGeometry().width();
                // Nothing of the text is cut off: its longest word fits the
                // label, which breaks lines only between words.
                const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                QVERIFY(label != nullptr);
                for (const QString &word :
                     box->text().split(QRegularExpression(QStringLiteral("\\s")))) {
                    widest_word =
                        std::max(widest_word, label->fontMetrics().horizontalAdvance(word));
                }
                label_width = label->contentsRect().width();
                box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
            });
            if (question) {
                QCOMPARE(messages.Ask(ChangedFileQuestion(name, SaveCheck::kChanged)), false);
            } else {
                SaveStateProblem missing;
                missing.kind = SaveStateProblem::Kind::kNotFound;
                missing.file_name = name;
                messages.Show(ProblemMessage(missing, FileCommand::kLoad));
            }
            QVERIFY2(width <= screen_width,
                     qPrintable(QStringLiteral("%1 of %2 pixels").arg(width).arg(screen_width)));
            QVERIFY2(widest_word <= label_width,
                     qPrintable(QStringLiteral("a word of %1 pixels in a label of %2")
                                    .arg(widest_word)
                                    .arg(label_width)));
            QVERIFY2(text.startsWith(QStringLiteral("The file \"/saves/nnn")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("n\u2026n")), qPrintable(text));
            QCOMPARE(details, QString::fromStdString(name));
        }
        // A name that fits is shown whole, with no details.
        QString details = QStringLiteral("none asked for");
        WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            details = box->detailedText();
            box->button(QMessageBox::Ok)->click();
        });
        messages.Show(OutOfRangeMessage("/saves/game.zs1"));
        QCOMPARE(details, QString());
    }

    // The question: No unless the user says Yes; Enter takes the default,
    // No, and Escape is No too.
    void questionIsNoUnlessTheUserSaysYes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter") << int{Qt::Key_Return} << false;
        QTest::newRow("Escape") << int{Qt::Key_Escape} << false;
        QTest::newRow("Y") << int{Qt::Key_Y} << true;
    }

    void questionIsNoUnlessTheUserSaysYes() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QWidget owner;
        owner.show();
        MessageDialogAdapter messages(&owner);
        QString text, title, default_button;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box != nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            default_button = box->defaultButton()->text();
            // Alt+Y is a shortcut of the box's window, which takes it only
            // once it is the active window: just after opening it may not
            // be yet, and the key would be lost with the box left open.
            if (!QTest::qWaitForWindowActive(box)) {
                box->reject();
                QFAIL("the question box did not become the active window");
            }
            QTest::keyClick(box, static_cast<Qt::Key>(key),
                            key == Qt::Key_Y ? Qt::AltModifier : Qt::NoModifier);
        });
        QCOMPARE(messages.Ask(NoHeaderQuestion("x.zs1")), answer);
        QVERIFY2(text.endsWith(QStringLiteral(" kind of file.\nLoad it anyway?")),
                 qPrintable(text));
        QCOMPARE(title, QStringLiteral("Korvane - Quellmark"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, 2);
        QCOMPARE(default_button, QStringLiteral("&No"));
    }
};

QTEST_MAIN(DialogAdaptersTest)
#include "dialog_adapters_test.moc"
