// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "accessibility/key_release.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

namespace korvane {
namespace {

using namespace std::chrono_literals;

// How long a key may stay down before it counts as stuck.
constexpr auto kLongestPress = 1s;
// How long the program may be without the keyboard's focus and still have
// it: on Wayland, as a dialog closes, the compositor takes the focus from
// the dialog before it gives it to the main window, and Qt makes the
// program inactive in between.
constexpr auto kFocusMoving = 200ms;

KeyRelease::Key KeyOf(const QKeyEvent &event) {
    return {event.nativeScanCode(), event.key()};
}

// The input that the windows don't get while a window waits for a key.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool KeyRelease::Key::operator==(const Key &other) const {
    if (scan_code != 0 || other.scan_code != 0) {
        return scan_code == other.scan_code;
    }
    return qt_key == other.qt_key;
}

KeyRelease &KeyRelease::Watch() {
    static QPointer<KeyRelease> watch;
    if (watch.isNull()) {
        watch = new KeyRelease(QCoreApplication::instance());
    }
    return *watch;
}

KeyRelease::KeyRelease(QObject *parent) : QObject(parent) {
    parent->installEventFilter(this);
    // A key released in another program's window never reaches this one;
    // the focus moving between this program's own windows is no such loss.
    focus_lost_.setSingleShot(true);
    focus_lost_.setInterval(kFocusMoving);
    connect(&focus_lost_, &QTimer::timeout, this, [this] {
        last_press_.reset();
        EndWaits([](const Wait &) { return true; });
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    focus_lost_.stop();
                } else if (!focus_lost_.isActive()) {
                    focus_lost_.start();
                }
            });
}

void KeyRelease::RunOnceKeyIsUp(QObject *context, std::function<void()> then) {
    if (!KeyIsDown()) {
        then();
        return;
    }
    const Key key = *last_press_;
    if (!Swallowed(key)) {
        swallowed_.push_back(key);
    }
    const quint64 id = ++last_wait_;
    waits_.push_back(Wait{id, key, context, std::move(then)});
    // The key's repeats stay swallowed until it comes up.
    QTimer::singleShot(kLongestPress, this, [this, id, key] {
        // Stuck, or held on purpose: the windows that follow don't wait for
        // it again.
        if (last_press_ != nullptr && *last_press_ == key) {
            last_press_.reset();
        }
        EndWaits([id](const Wait &wait) { return wait.id == id; });
    });
}

void KeyRelease::HoldInput(bool hold) {
    holds_ += hold ? 1 : -1;
}

bool KeyRelease::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (KeyPressed(*static_cast<QKeyEvent *>(event))) {
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (KeyReleased(*static_cast<QKeyEvent *>(event))) {
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // A click chose what follows, whatever key is down.
            last_press_.reset();
            break;
        default:
            break;
    }
    if (holds_ > 0 && watched->isWidgetType() && IsUserInput(event->type())) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyRelease::KeyPressed(const QKeyEvent &event) {
    const Key key = KeyOf(event);
    if (event.isAutoRepeat()) {
        return Swallowed(key);
    }
    // Pressed afresh: it came up where this program could not see it.
    swallowed_.remove(key);
    last_press_ = std::make_unique<Key>(key);
    return false;
}

bool KeyRelease::KeyReleased(const QKeyEvent &event) {
    const Key key = KeyOf(event);
    // A repeat's release (on platforms that pair each repeat with one).
    if (event.isAutoRepeat()) {
        return Swallowed(key);
    }
    if (last_press_ != nullptr && *last_press_ == key) {
        last_press_.reset();
    }
    const bool swallowed = Swallowed(key);
    swallowed_.remove(key);
    EndWaits([&key](const Wait &wait) { return wait.key == key; });
    return swallowed;
}

bool KeyRelease::Swallowed(const Key &key) const {
    return std::ranges::find(swallowed_, key) != swallowed_.end();
}

void KeyRelease::EndWaits(const std::function<bool(const Wait &)> &which) {
    // Each command runs once the event that ended its wait is done with: a
    // window it opens would otherwise run its event loop inside the filter.
    std::list<Wait> ended;
    for (auto wait = waits_.begin(); wait != waits_.end();) {
        const auto next = std::next(wait);
        if (which(*wait)) {
            ended.splice(ended.end(), waits_, wait);
        }
        wait = next;
    }
    for (Wait &wait : ended) {
        if (!wait.context.isNull()) {
            QMetaObject::invokeMethod(wait.context, std::move(wait.then), Qt::QueuedConnection);
        }
    }
}

int ExecOnceKeyIsUp(QDialog &box) {
    KeyRelease &keys = KeyRelease::Watch();
    if (!keys.KeyIsDown()) {
        return box.exec();
    }
    // QDialog::exec, with the box shown only once the key is up.
    box.setWindowModality(Qt::ApplicationModal);
    box.setResult(0);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    auto holding = std::make_shared<bool>(true);
    keys.HoldInput(true);
    const auto end_hold = [&keys, holding] {
        if (*holding) {
            *holding = false;
            keys.HoldInput(false);
        }
    };
    keys.RunOnceKeyIsUp(&box, [&box, end_hold] {
        end_hold();
        box.show();
    });
    loop.exec(QEventLoop::DialogExec);
    // Also when the program quits before the box has shown.
    end_hold();
    return box.result();
}

}  // namespace korvane
