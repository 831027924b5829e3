// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// A long session on the offscreen platform: the About window opened and
// closed, the Open dialog shown and the main window's commands run some
// hundreds of times leave nothing behind: no widget, window or object of
// the application, and no growing heap. The heap is weighed, never timed:
// after a warm-up, in which Qt fills its caches, a cycle may keep less than
// kBytesPerCycle. An About window used to keep 25 KiB and an Open dialog
// 2.9 KiB; what stays now is Qt's own, some 100 bytes a cycle, most of it
// the connection that Qt makes each time a window becomes active.

#include <malloc.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstddef>
#include <functional>

#include "adapters/open_file_dialog_adapter.h"
#include "fake_editor_ports.h"
#include "memory_file_access.h"
#include "save_state_fixture.h"
#include "when_modal.h"
#include "windows/about_box.h"
#include "windows/about_command.h"
#include "windows/main_form.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#endif

using namespace korvane;
using namespace korvane::testing;

namespace {

constexpr int kWarmUp = 20;
constexpr std::size_t kBytesPerCycle = 1024;

// The bytes that the process holds on the heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Everything of the application that a window left behind would show in.
struct Census {
    qsizetype widgets = QApplication::allWidgets().size();
    qsizetype windows = QGuiApplication::allWindows().size();
    qsizetype top_level = QApplication::topLevelWidgets().size();
    qsizetype application_children = qApp->children().size();
    std::size_t heap = HeapInUse();
};

// Deletes what was closed, as the event loop would between two commands.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `cycle` for the warm-up, then `cycles` times more, and checks that
// the application's objects came back to what they were after the warm-up
// and that the heap grew by less than kBytesPerCycle a cycle.
void CheckNothingLeft(const char *what, int cycles, const std::function<void(int)> &cycle) {
    for (int i = 0; i < kWarmUp; ++i) {
        cycle(i);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    Settle();
    const Census before;
    for (int i = kWarmUp; i < kWarmUp + cycles; ++i) {
        cycle(i);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    Settle();
    const Census after;
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.windows, before.windows);
    QCOMPARE(after.top_level, before.top_level);
    QCOMPARE(after.application_children, before.application_children);
    const std::size_t grown = after.heap > before.heap ? after.heap - before.heap : 0;
    qInfo("%s: the heap grew by %zu bytes over %d cycles", what, grown, cycles);
    QVERIFY2(grown < kBytesPerCycle * static_cast<std::size_t>(cycles),
             qPrintable(QStringLiteral("%1: the heap grew by %2 bytes over %3 cycles")
                            .arg(QLatin1String(what))
                            .arg(grown)
                            .arg(cycles)));
}

AboutBox *OpenAboutBox() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<AboutBox *>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Help > About as the user opens it, shown and painted, then Exit.
void OpenAndCloseAbout() {
    ShowAboutBox();
    AboutBox *box = OpenAboutBox();
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->grab();
    box->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    Settle();
    QVERIFY(OpenAboutBox() == nullptr);
}

// Answers the Open dialogs shown while it lives with `name`, as a user
// picks the file: the dialog painted, the name typed, Open. A dialog still
// open at the next tick is answered again; any other modal window, such as
// a message box, is recorded in `unexpected` and closed, so that the test
// fails on it instead of waiting for it.
class OpenDialogAnswer {
public:
    OpenDialogAnswer(const QString &name, QString &unexpected) {
        QObject::connect(&timer_, &QTimer::timeout, [name, &unexpected] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                // A dialog shown that is not (yet) the active modal window
                // is answered all the same.
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QFileDialog *>(widget) != nullptr && widget->isVisible()) {
                        modal = widget;
                    }
                }
            }
            if (modal == nullptr) {
                return;
            }
            auto *file_dialog = qobject_cast<QFileDialog *>(modal);
            if (file_dialog == nullptr) {
                unexpected = QString::fromLatin1(modal->metaObject()->className()) +
                             QStringLiteral(": ") + modal->windowTitle();
                modal->close();
                return;
            }
            file_dialog->grab();
            ChooseFile(file_dialog, name);
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

}  // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // As with a screen reader running: every widget shown gets its
        // accessibility object, which must go with the widget.
        QAccessible::setActive(true);
    }

    void aboutWindowLeavesNothingBehind() {
        // One About window kept 25 KiB: its picture, made anew for each
        // window, stayed in Qt's pixmap cache.
        CheckNothingLeft("About", 300, [](int) { OpenAndCloseAbout(); });
        for (QObject *object : qApp->findChildren<QObject *>()) {
            QVERIFY(qobject_cast<AboutBox *>(object) == nullptr);
        }
    }

    void openDialogLeavesNothingBehind() {
        // Each Open dialog shown kept some 2 KiB: its header's picture,
        // made anew for each painting, stayed in Qt's pixmap cache.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("game.zs1"));
        QVERIFY(QFile(name).open(QIODevice::WriteOnly));
        QWidget owner;
        owner.show();
        OpenFileDialogAdapter dialog(&owner);
        CheckNothingLeft("Open dialog", 200, [&](int) {
            QString unexpected;
            {
                const OpenDialogAnswer answer(name, unexpected);
                QCOMPARE(dialog.AskForSaveState(), std::optional(name.toStdString()));
            }
            QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        });
    }

    void mainWindowCommandsLeaveNothingBehind() {
        // Load, an edit, Save, and About every tenth cycle, on the window
        // with the scripted dialog and files in memory.
        FakeOpenFileDialog dialog;
        FakeMessageDialog messages;
        MemoryFileAccess files;
        const std::string names[] = {"/saves/a/one.zs1", "/saves/a/two.zs1", "/saves/b/three.zs1"};
        for (const std::string &name : names) {
            files.Put(name, {MakeSaveStateBytes(kShortestStateSize)});
        }
        MainForm form(MainFormPorts{&dialog, &messages, &files});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *load = form.findChild<QAction *>(QStringLiteral("mnuLoad"));
        auto *save = form.findChild<QAction *>(QStringLiteral("mnuSave"));
        auto *beans = form.findChild<QLineEdit *>(QStringLiteral("txtBeans"));
        CheckNothingLeft("Load, edit, Save", 300, [&](int cycle) {
            const std::string &name = names[cycle % 3];
            dialog.answers.push_back(name);
            load->trigger();
            beans->setFocus();
            beans->selectAll();
            const int value = 100 + cycle % 100;
            QTest::keyClicks(beans, QString::number(value));
            save->trigger();
            form.grab();
            QCOMPARE(static_cast<int>(files.Bytes(name)[10000]), value);
            if (cycle % 10 == 0) {
                OpenAndCloseAbout();
            }
        });
        QVERIFY(messages.shown.empty());
    }
};

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
