// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The windows that a key opens come up once that key is up, one command at
// a time: keys pressed, repeated and released as the platform delivers
// them (with their scan codes), to the menus and to the windows that open.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

#include "fake_editor_ports.h"
#include "memory_file_access.h"
#include "save_state_fixture.h"
#include "when_modal.h"
#include "windows/about_box.h"
#include "windows/main_form.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// A key as X11 numbers it; its Qt key and text depend on the modifiers.
struct Key {
    Qt::Key qt_key;
    quint32 scan_code;
    const char *text;
};
constexpr Key kReturn{Qt::Key_Return, 36, "\r"};
constexpr Key kL{Qt::Key_L, 46, "l"};
constexpr Key kS{Qt::Key_S, 39, "s"};
constexpr Key kShift{Qt::Key_Shift, 50, ""};
constexpr Key kEscape{Qt::Key_Escape, 9, "\x1b"};

void Send(QObject *target, QEvent::Type type, const Key &key, bool repeat = false,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key.qt_key, modifiers, key.scan_code, 0, 0,
                    QString::fromLatin1(key.text), repeat);
    QApplication::sendEvent(target, &event);
}
void Press(QObject *target, const Key &key) {
    Send(target, QEvent::KeyPress, key);
}
// What the platform sends while a key stays down.
void Repeat(QObject *target, const Key &key) {
    Send(target, QEvent::KeyPress, key, true);
}
void Release(QObject *target, const Key &key) {
    Send(target, QEvent::KeyRelease, key);
}

AboutBox *OpenAboutBox() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<AboutBox *>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace

class KeyReleaseTest : public QObject {
    Q_OBJECT

private:
    FakeOpenFileDialog dialog_;
    FakeMessageDialog messages_;
    MemoryFileAccess files_;
    std::unique_ptr<MainForm> form_;
    const std::string game_ = "/saves/game.zs1";

    // A form with the fake message dialog, or with Qt's message boxes.
    void MakeForm(bool real_messages) {
        form_ = std::make_unique<MainForm>(
            MainFormPorts{&dialog_, real_messages ? nullptr : &messages_, &files_});
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    QAction *Action(const char *name) const {
        return form_->findChild<QAction *>(QLatin1String(name));
    }
    QLineEdit *Beans() const { return form_->findChild<QLineEdit *>(QStringLiteral("txtBeans")); }
    // Opens the menu that holds ITEM, with ITEM highlighted, as the keyboard
    // leaves it: the key then goes to the menu.
    QMenu *MenuAt(const char *item) const {
        QAction *action = Action(item);
        for (QMenu *menu : form_->menuBar()->findChildren<QMenu *>()) {
            if (menu->actions().contains(action)) {
                form_->menuBar()->setActiveAction(menu->menuAction());
                menu->setActiveAction(action);
                return menu;
            }
        }
        qFatal("no menu holds %s", item);
    }
    // Chooses ITEM with KEY (Return on the highlighted item, or its access
    // key), leaving KEY down.
    void ChooseWithKey(const char *item, const Key &key) {
        QMenu *menu = MenuAt(item);
        QVERIFY(menu->isVisible());
        Press(menu, key);
        QVERIFY(!menu->isVisible());  // the press chose it
    }
    // The pointer moves onto ITEM, as a hand moves it, and clicks: a menu
    // takes no click where the pointer has not moved since it opened.
    void ClickOn(const char *item) {
        QMenu *menu = MenuAt(item);
        const QPoint at = menu->actionGeometry(Action(item)).center();
        for (int step = 8; step >= 0; --step) {
            QTest::mouseMove(menu, at + QPoint(step * 3, 0));
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
    void LoadGame() {
        std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize);
        SetFieldValues(bytes, {{"Beans", 5}});
        files_.Put(game_, {bytes});
        dialog_.answers.push_back(game_);
        Action("mnuLoad")->trigger();
        QCOMPARE(Beans()->text(), QStringLiteral("5"));
    }
    int StoredBeans() const { return GetFieldValue(files_.Bytes(game_), "Beans"); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        dialog_ = FakeOpenFileDialog();
        messages_ = FakeMessageDialog();
        files_ = MemoryFileAccess();
    }

    void cleanup() {
        form_.reset();
        while (AboutBox *box = OpenAboutBox()) {
            delete box;
        }
    }

    // Load, Save and About, each chosen with a key: nothing opens or is
    // written while the key is down, whatever its repeats and the other
    // keys do; its release, though its Qt key and text now differ, runs it.
    void aCommandWaitsForTheReleaseOfTheKeyThatChoseIt_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("access_key");
        QTest::newRow("Load, Return") << "mnuLoad" << false;
        QTest::newRow("Load, L") << "mnuLoad" << true;
        QTest::newRow("Save, S") << "mnuSave" << true;
        QTest::newRow("About, Return") << "mnuAbout" << false;
    }
    void aCommandWaitsForTheReleaseOfTheKeyThatChoseIt() {
        QFETCH(QString, item);
        QFETCH(bool, access_key);
        MakeForm(false);
        LoadGame();
        Beans()->setText(QStringLiteral("9"));
        const int shown = dialog_.shown;
        const std::function<bool()> ran = [&]() -> bool {
            if (item == "mnuLoad") {
                return dialog_.shown > shown;
            }
            if (item == "mnuSave") {
                return StoredBeans() == 9;
            }
            return OpenAboutBox() != nullptr;
        };
        const Key key = !access_key ? kReturn : item == "mnuLoad" ? kL : kS;

        ChooseWithKey(item.toLatin1().constData(), key);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        for (int i = 0; i < 5; ++i) {
            Repeat(focus, key);
            QTest::qWait(20);
        }
        Press(focus, kShift);
        Release(focus, kShift);
        QTest::qWait(100);
        QVERIFY(!ran());

        // Released with Shift down: "L" or Enter, the same key.
        const Key released{access_key ? key.qt_key : Qt::Key_Enter, key.scan_code, "L"};
        Send(focus, QEvent::KeyRelease, released, false, Qt::ShiftModifier);
        QTRY_VERIFY(ran());
    }

    // A click chose it: it runs before the click is done with, also while a
    // modifier or another key is held.
    void aClickRunsAtOnceWhateverKeyIsDown() {
        MakeForm(false);
        LoadGame();
        Press(form_.get(), kShift);
        const int shown = dialog_.shown;
        ClickOn("mnuLoad");
        QCOMPARE(dialog_.shown, shown + 1);

        Press(Beans(), kL);  // held in a box
        ClickOn("mnuAbout");
        QVERIFY(OpenAboutBox() != nullptr);
        Release(form_.get(), kShift);
        Release(Beans(), kL);
    }

    // A command chosen while another waits for its key, or runs, is dropped:
    // not run inside the other's dialog, and not queued to run after it.
    void twoCommandsNeverNest() {
        MakeForm(false);
        LoadGame();
        Beans()->setText(QStringLiteral("9"));
        const int shown = dialog_.shown;

        // L held on Load; meanwhile Save and About clicked, Save by its key.
        ChooseWithKey("mnuLoad", kL);
        ClickOn("mnuSave");
        ClickOn("mnuAbout");
        ChooseWithKey("mnuSave", kS);
        Release(form_.get(), kS);
        // And while Load's dialog is open, each command again.
        bool tried = false;
        dialog_.while_open = [&] {
            if (tried) {
                return;
            }
            tried = true;
            for (const char *item : {"mnuLoad", "mnuSave", "mnuAbout"}) {
                Action(item)->trigger();
            }
        };
        Release(form_.get(), kL);
        QTRY_COMPARE(dialog_.shown, shown + 1);
        QTest::qWait(100);

        QVERIFY(tried);
        QCOMPARE(dialog_.shown, shown + 1);  // Load's own dialog, once
        QCOMPARE(StoredBeans(), 5);
        QCOMPARE(OpenAboutBox(), nullptr);
        // Done: the next command runs.
        ClickOn("mnuSave");
        QCOMPARE(StoredBeans(), 9);
    }

    // The key that chose Load stays down past the second after which it
    // counts as stuck: the window opens, and the key's repeats and its
    // release never reach it; a fresh press does.
    void aHeldKeyNeverAnswersTheWindowItsCommandOpened() {
        MakeForm(true);
        bool still_open = false;
        bool closed = false;
        WhenModal([&](QWidget *box) {
            QWidget *target = box->focusWidget() != nullptr ? box->focusWidget() : box;
            for (int i = 0; i < 3; ++i) {
                Repeat(target, kReturn);
            }
            Release(target, kReturn);
            still_open = box->isVisible();
            Press(target, kReturn);
            closed = !box->isVisible();
            Release(target, kReturn);
        });
        // No file chosen: the message that there is none.
        ChooseWithKey("mnuLoad", kReturn);
        QTRY_VERIFY_WITH_TIMEOUT(dialog_.shown == 1, 3000);
        QVERIFY(still_open);
        QVERIFY(closed);
    }

    // The Open dialog closed with Return: the question or the message that
    // follows opens once Return is up, and a key typed before it has shown
    // neither answers it nor edits the window. On Wayland the program is
    // without the keyboard's focus for a moment as the dialog closes: the
    // compositor takes the focus from the dialog, then gives it to the main
    // window; that moment ends no wait.
    void aMessageOpensOnceTheKeyThatClosedTheDialogIsUp_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("focus_moves");
        QTest::newRow("the question before a file without the header") << true << false;
        QTest::newRow("the message of a missing file") << false << false;
        QTest::newRow("the question, the focus a moment away") << true << true;
    }
    void aMessageOpensOnceTheKeyThatClosedTheDialogIsUp() {
        QFETCH(bool, question);
        QFETCH(bool, focus_moves);
        MakeForm(true);
        const std::string plain = "/saves/plain.zs1";
        files_.Put(plain, {MakeSaveStateBytes(kShortestStateSize, 1, Header::kWithout)});
        dialog_.answers.push_back(question ? plain : "/saves/missing.zs1");
        dialog_.while_open = [&] {
            Press(form_.get(), kReturn);
            if (focus_moves) {
                emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
                QTimer::singleShot(0, form_.get(), [] {
                    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
                });
            }
        };
        Beans()->setText(QStringLiteral("7"));
        bool shown_early = true;
        QTimer::singleShot(300, form_.get(), [&] {
            shown_early = QApplication::activeModalWidget() != nullptr;
            Press(Beans(), {Qt::Key_1, 10, "1"});
            Release(Beans(), {Qt::Key_1, 10, "1"});
            Release(form_.get(), kReturn);
        });
        QString asked;
        WhenModal([&](QWidget *modal) {
            asked = static_cast<QMessageBox *>(modal)->text();
            static_cast<QDialog *>(modal)->reject();
        });

        Action("mnuLoad")->trigger();

        QVERIFY(!shown_early);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.contains(QStringLiteral("anyway")), question);
        QCOMPARE(Beans()->text(), QStringLiteral("7"));
    }

    // Escape closes the About window as Exit does, each once the key is up.
    void aboutClosesOnceTheKeyIsUp_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Exit, with Return") << false;
        QTest::newRow("Escape") << true;
    }
    void aboutClosesOnceTheKeyIsUp() {
        QFETCH(bool, escape);
        MakeForm(false);
        ClickOn("mnuAbout");
        AboutBox *box = OpenAboutBox();
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(box));
        QWidget *target = box->findChild<QPushButton *>(QStringLiteral("cmdExit"));
        const Key key = escape ? kEscape : kReturn;

        Press(target, key);
        Repeat(target, key);
        QTest::qWait(100);
        QVERIFY(box->isVisible());
        Release(target, key);
        QTRY_COMPARE(OpenAboutBox(), nullptr);
    }

    // The user went to another program with the key down: its release
    // goes there, and the command runs at once.
    void aKeyReleasedInAnotherProgramEndsTheWait() {
        MakeForm(false);
        ChooseWithKey("mnuLoad", kReturn);
        QTest::qWait(50);
        QCOMPARE(dialog_.shown, 0);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QTRY_COMPARE_WITH_TIMEOUT(dialog_.shown, 1, 500);
    }
};

QTEST_MAIN(KeyReleaseTest)
#include "key_release_test.moc"
