// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// A command that a key gives, run once the key is up, against a keyboard
// whose keys the test holds down and lets go.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "key_release.h"

using namespace korvane;

namespace {

// A keyboard with a key down until the test lets it go, or for good.
class Keyboard {
public:
    bool down = true;
    int looks = 0;  // how often the program has looked

    std::function<bool()> KeyIsDown() {
        return [this] {
            ++looks;
            return down;
        };
    }
};

}  // namespace

class KeyReleaseTest : public QObject {
    Q_OBJECT

private slots:
    // A click, or the offscreen platform of the other tests: nothing is down,
    // and the command has run when the call returns.
    void noKeyDownRunsAtOnce() {
        Keyboard keyboard;
        keyboard.down = false;
        QObject context;
        bool ran = false;
        RunOnceKeysAreUp(
            &context, [&ran] { ran = true; }, keyboard.KeyIsDown());
        QVERIFY(ran);
        WaitUntilKeysAreUp(keyboard.KeyIsDown());
    }

    void aKeyDownHoldsTheCommandUntilItIsUp() {
        Keyboard keyboard;
        QObject context;
        bool ran = false;
        RunOnceKeysAreUp(
            &context, [&ran] { ran = true; }, keyboard.KeyIsDown());
        // Looked at again and again while the key stays down.
        QTRY_VERIFY(keyboard.looks >= 5);
        QVERIFY(!ran);
        keyboard.down = false;
        QTRY_VERIFY(ran);
    }

    // The window that gave the command has closed meanwhile.
    void neverAfterItsContextHasGone() {
        Keyboard keyboard;
        auto context = std::make_unique<QObject>();
        bool ran = false;
        RunOnceKeysAreUp(
            context.get(), [&ran] { ran = true; }, keyboard.KeyIsDown());
        QTRY_VERIFY(keyboard.looks >= 2);
        context.reset();
        keyboard.down = false;
        // Past the longest press that the program waits for.
        QTest::qWait(1500);
        QVERIFY(!ran);
    }

    // A key that never comes up (stuck, or a modifier held on purpose)
    // delays the command only a little.
    void aStuckKeyDelaysItOnlyALittle() {
        Keyboard keyboard;
        QObject context;
        bool ran = false;
        RunOnceKeysAreUp(
            &context, [&ran] { ran = true; }, keyboard.KeyIsDown());
        QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
        WaitUntilKeysAreUp(keyboard.KeyIsDown());
        QVERIFY(keyboard.down);
    }

    // A message box opened on the way of a command: the wait is not over
    // while the key is down, and the program's timers go on meanwhile.
    void theWaitEndsWhenTheKeyIsUp() {
        Keyboard keyboard;
        QTimer::singleShot(50, [&keyboard] { keyboard.down = false; });
        WaitUntilKeysAreUp(keyboard.KeyIsDown());
        QVERIFY(!keyboard.down);
    }
};

QTEST_MAIN(KeyReleaseTest)
#include "key_release_test.moc"
