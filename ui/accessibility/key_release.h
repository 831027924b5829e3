// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <list>
#include <memory>

class QDialog;
class QKeyEvent;

namespace korvane {

// A screen reader handles a key after the program has: Orca 48 looks for the
// active window when it takes the key press, speaks a window that the key
// has opened meanwhile, and then cuts that speech off to echo the key. And a
// key still held when a window opens would answer it with its repeats. So a
// window that a key opens comes up once that key is up.
//
// The keyboard as the program's own key events tell it, the same on every
// platform: an application event filter, which sees the events of every
// window, the menus' too. A key is told by the native scan code of its
// press (by its Qt key where there is none): the release of "1" pressed
// with Shift is no Shift+1 any more.
class KeyRelease final : public QObject {
    Q_OBJECT

public:
    // The program's one watch, installed on the application at first use.
    static KeyRelease &Watch();

    // Whether what the program is handling now came from a key that is still
    // down: the last input it had was that key's press, not a click.
    bool KeyIsDown() const { return last_press_ != nullptr; }

    // Runs THEN at once when no key is down (a click); else once the key that
    // is down comes up, the program loses the keyboard's focus (for longer
    // than the focus takes to move between its own windows), or a second
    // has passed (a key stuck, or held on purpose), whichever is first, and
    // never once CONTEXT has gone. Until the key comes up, no repeat of it,
    // nor its release, reaches a window.
    void RunOnceKeyIsUp(QObject *context, std::function<void()> then);

    // While a window waits for the key, the windows take no input: a key
    // pressed meanwhile would answer the window that is about to open, or
    // edit what it is about. Counted; `HoldInput(false)` ends one hold.
    void HoldInput(bool hold);

    struct Key {
        quint32 scan_code = 0;
        int qt_key = 0;
        bool operator==(const Key &other) const;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyRelease(QObject *parent);
    // Whether the filter takes the event from the windows.
    bool KeyPressed(const QKeyEvent &event);
    bool KeyReleased(const QKeyEvent &event);
    bool Swallowed(const Key &key) const;
    struct Wait {
        quint64 id = 0;
        Key key;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    void EndWaits(const std::function<bool(const Wait &)> &which);

    // The last key pressed, while it is down and nothing was clicked since.
    std::unique_ptr<Key> last_press_;
    std::list<Wait> waits_;
    quint64 last_wait_ = 0;
    // The keys waited for, until each comes up, even past its wait's end.
    std::list<Key> swallowed_;
    int holds_ = 0;
    // Runs while the program is without the keyboard's focus; once it runs
    // out, the focus is with another program.
    QTimer focus_lost_;
};

// Opens BOX, modal, once the key that is down comes up (see
// KeyRelease::RunOnceKeyIsUp) and returns its result, as QDialog::exec
// does; the only event loop that runs meanwhile is the box's own, and the
// windows take no input until the box shows.
int ExecOnceKeyIsUp(QDialog &box);

}  // namespace korvane
