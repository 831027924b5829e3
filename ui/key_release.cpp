// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "key_release.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#ifdef KORVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace korvane {
namespace {

using namespace std::chrono_literals;

// How often the keyboard is looked at while a key is down, and how long a
// key may stay down before it counts as stuck.
constexpr auto kPollInterval = 10ms;
constexpr auto kLongestPress = 1s;

// Looks again until the keys are up or the deadline has passed, then runs
// the command, unless its context has gone.
void PollKeys(const QPointer<QObject> &context, std::function<void()> command,
              std::function<bool()> key_is_down, QDeadlineTimer deadline) {
    QTimer::singleShot(kPollInterval, context, [=]() mutable {
        if (key_is_down() && !deadline.hasExpired()) {
            PollKeys(context, std::move(command), std::move(key_is_down), deadline);
        } else {
            command();
        }
    });
}

}  // namespace

bool KeyIsDown() {
#ifdef KORVANE_HAVE_XCB
    auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {  // not on X11
        return false;
    }
    // The server's own state of every key: unlike the key events, which go to
    // the window with the focus, it knows of a key that went up while the
    // window it was pressed in closed.
    xcb_query_keymap_reply_t *reply =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (reply == nullptr) {
        return false;
    }
    const bool down =
        std::ranges::any_of(reply->keys, [](std::uint8_t keys) { return keys != 0; });
    std::free(reply);
    return down;
#else
    return false;
#endif
}

void RunOnceKeysAreUp(QObject *context, std::function<void()> command,
                      std::function<bool()> key_is_down) {
    if (!key_is_down()) {
        command();
        return;
    }
    PollKeys(context, std::move(command), std::move(key_is_down), QDeadlineTimer(kLongestPress));
}

void WaitUntilKeysAreUp(const std::function<bool()> &key_is_down) {
    const QDeadlineTimer deadline(kLongestPress);
    while (key_is_down() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(kPollInterval, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace korvane
