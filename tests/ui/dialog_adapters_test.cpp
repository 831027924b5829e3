// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The Open dialog and message box adapters on Qt's real dialogs, answered
// from a timer as a user would answer them.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "message_dialog_adapter.h"
#include "open_file_dialog_adapter.h"
#include "when_modal.h"

using namespace korvane;
using korvane::testing::ChooseFile;
using korvane::testing::WhenModal;

// Opens the real Qt dialogs through OpenFileDialogAdapter and MessageDialogAdapter and checks what
// they show and what they return. ShowOpen, Show and Ask wait for an answer, so a test first hands
// WhenModal a function that will act on the open dialog, and only then makes the call. That
// function copies what it sees into local variables of the test and closes the dialog; the
// comparisons follow once the call has returned. The order matters: with nothing arranged
// beforehand, nobody would answer the dialog.
class DialogAdaptersTest : public QObject {
    Q_OBJECT

private slots:
    // Makes QStandardPaths give test locations in place of the user's own, from before the first
    // dialog is opened.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rows of a filter string, made of descriptions and patterns in turn with "|" between them,
    // and the name filters that Qt's dialog should get.
    void nameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The description already ends in its pattern, so the pattern is not added again, and the
        // closing "|" makes no further entry.
        QTest::newRow("editor's") << "ZSNES Save State (*.zs*)|*.zs*|"
                                  << QStringList{"ZSNES Save State (*.zs*)"};
        // Here the pattern is missing from the description and is added in brackets.
        QTest::newRow("bare description") << "Text|*.txt" << QStringList{"Text (*.txt)"};
        // Qt separates patterns with spaces, so "*.txt;*.md" becomes "*.txt *.md"; the second type
        // already shows its pattern and stays as it is.
        QTest::newRow("two types") << "Text|*.txt;*.md|All files (*.*)|*.*|"
                                   << QStringList{"Text (*.txt *.md)", "All files (*.*)"};
        // No filter gives an empty list, not a list with one empty name in it.
        QTest::newRow("empty") << "" << QStringList{};
    }

    void nameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(OpenFileDialogAdapter::NameFilters(filter), expected);
    }

    // Uses one adapter for two openings, since the second depends on what the first left: the
    // folder it starts in and the name it keeps.
    void openDialogChoosesAndKeepsTheNameOnCancel() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("game.zs1"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QWidget owner;
        owner.show();
        OpenFileDialogAdapter dialog(&owner);
        dialog.SetDialogTitle("Open a Korvane - Quellmark .zs* file");
        dialog.SetFilter("ZSNES Save State (*.zs*)|*.zs*|");
        // A cancel is then told by ShowOpen returning false, which the second opening checks.
        dialog.SetCancelError(false);

        QString title;
        QStringList filters;
        QWidget *parent = nullptr;
        // The title, filters and parent are copied while the dialog is open, as the test can't
        // count on it still being there after ShowOpen.
        WhenModal([&](QWidget *modal) {
            auto *file_dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(file_dialog != nullptr);
            title = file_dialog->windowTitle();
            filters = file_dialog->nameFilters();
            parent = file_dialog->parentWidget();
            ChooseFile(file_dialog, path);
        });
        QVERIFY(dialog.ShowOpen());
        QCOMPARE(title, QStringLiteral("Open a Korvane - Quellmark .zs* file"));
        QCOMPARE(filters, QStringList{"ZSNES Save State (*.zs*)"});
        QCOMPARE(parent, &owner);
        QCOMPARE(QString::fromStdString(dialog.FileName()), path);

        QString directory;
        WhenModal([&](QWidget *modal) {
            // Read before the dialog is rejected. Both this and the expected folder go through
            // absolutePath(), so they are compared in the same form.
            directory = qobject_cast<QFileDialog *>(modal)->directory().absolutePath();
            qobject_cast<QFileDialog *>(modal)->reject();
        });
        QVERIFY(!dialog.ShowOpen());                           // a cancel
        QCOMPARE(directory, QDir(dir.path()).absolutePath());  // opens where the last file was
        QCOMPARE(QString::fromStdString(dialog.FileName()), path);
    }

    // Qt's file dialog stores its history and last folder in the settings
    // that all Qt programs share when it is destroyed; the editor's must not.
    void openDialogStoresNothingInTheSharedQtSettings() {
        // Asks QSettings for the file's path, as that differs between platforms. Making the object
        // and asking for its name writes nothing.
        const QString shared =
            QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        // A file left from before would fail the check at the end whatever the dialog did. That
        // there may be none to remove is fine, so the result is not looked at.
        QFile::remove(shared);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            // The inner scope destroys the adapter and then its owner before the check, because Qt
            // would write the settings on the dialog's destruction, not on its closing.
            QWidget owner;
            owner.show();
            OpenFileDialogAdapter dialog(&owner);
            WhenModal([&](QWidget *modal) {
                auto *file_dialog = qobject_cast<QFileDialog *>(modal);
                // Moves to another folder and names a file, so that there is something new that Qt
                // could store.
                file_dialog->setDirectory(dir.path());
                file_dialog->selectFile(dir.filePath(QStringLiteral("none.zs1")));
                file_dialog->reject();
            });
            dialog.ShowOpen();
            // The second opening covers an adapter that is used again after a cancel.
            WhenModal([](QWidget *modal) { qobject_cast<QFileDialog *>(modal)->reject(); });
            dialog.ShowOpen();
        }
        // Lets what is still queued after the destruction run first, so that a late write would be
        // noticed too.
        QCoreApplication::processEvents();
        QVERIFY2(!QFileInfo::exists(shared), qPrintable(shared + " was written"));
    }

    // The file name in the message holds HTML tags: shown as rich text they would vanish and turn
    // the word bold, and the line break would be lost.
    void messageBoxShowsThePromptAsPlainLines() {
        QWidget owner;
        owner.show();
        MessageDialogAdapter messages(&owner);
        QString text, title;
        // This and the format start with values other than the expected ones, so the test fails if
        // the box was never seen.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QList<QAbstractButton *> buttons;
        QWidget *parent = nullptr;
        WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box != nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            format = box->textFormat();
            // Only the number of buttons is used afterwards; the pointers belong to the box and
            // may be dangling by then.
            buttons = box->buttons();
            parent = box->parentWidget();
            // Enter presses the only button, which closes the box and lets Show return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // The 64 is the style that must give the Information icon. The box is opened for this one
        // style; 48 is checked below by asking IconForStyle directly.
        messages.Show(OtherComputerMessage("<b>not</b> bold"), 64, "Korvane - Quellmark");
        QCOMPARE(text, QStringLiteral("The file \"<b>not</b> bold\" is on another computer.\n"
                                      "The editor opens save states on this computer only."));
        QCOMPARE(title, QStringLiteral("Korvane - Quellmark"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(parent, &owner);
        QCOMPARE(MessageDialogAdapter::IconForStyle(48), QMessageBox::Warning);
    }

    // The question: No unless the user says Yes; Enter takes the default,
    // No, and Escape is No too.
    void questionIsNoUnlessTheUserSaysYes_data() {
        // The key is kept as an int, which QFETCH can read without registering a type, and is cast
        // back when it is pressed.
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
        QString text, default_button;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // Copies the box's details before pressing the key, since the key closes it.
        WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box != nullptr);
            text = box->text();
            icon = box->icon();
            // Takes the count at once, so no button pointer outlives the box.
            buttons = static_cast<int>(box->buttons().size());
            default_button = box->defaultButton()->text();
            // Alt+Y is a shortcut of the box's window, which takes it only
            // once it is the active window: just after opening it may not
            // be yet, and the key would be lost with the box left open.
            if (!QTest::qWaitForWindowActive(box)) {
                // Closing comes before QFAIL, which returns from this function only: Ask would
                // otherwise go on waiting for an answer.
                box->reject();
                QFAIL("the question box did not become the active window");
            }
            // Y is pressed with Alt, as the shortcut of the Yes button; Enter and Escape go
            // without a modifier.
            QTest::keyClick(box, static_cast<Qt::Key>(key),
                            key == Qt::Key_Y ? Qt::AltModifier : Qt::NoModifier);
        });
        QCOMPARE(messages.Ask(NoHeaderQuestion("x.zs1"), "Korvane - Quellmark"), answer);
        // Compares just the end of the text, enough to show that the question reached the box with
        // its line break.
        QVERIFY2(text.endsWith(QStringLiteral(" kind of file.\nLoad it anyway?")),
                 qPrintable(text));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, 2);
        // The "&" marks the button's shortcut letter and is part of what text() returns.
        QCOMPARE(default_button, QStringLiteral("&No"));
    }
};

QTEST_MAIN(DialogAdaptersTest)
#include "dialog_adapters_test.moc"
