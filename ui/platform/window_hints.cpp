// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef KORVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace korvane {
namespace {

#ifdef KORVANE_HAVE_XCB
// Asks the X server for the atom's number and waits for the answer, so each call costs a round
// trip. A failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    // The 0 (only_if_exists) has the server create an atom that no client has named yet.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb allocates the reply with malloc and leaves it to the caller; freeing null does nothing.
    std::free(reply);
    return atom;
}
#endif

}  // namespace

void KeepOffTaskBar(QWidget *window) {
#ifdef KORVANE_HAVE_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {  // not on X11
        return;
    }
    // winId() creates the native window if there is none yet, so the property has a window to go
    // on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Added to the window's _NET_WM_STATE, which Qt merges its own states
    // into when it maps the window.
    const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Appending keeps states already in the list; 32 is the bits of each atom, 2 their count.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, Atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
    // xcb buffers requests, so without this the change could wait unsent.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

void SetWaylandParent(QWidget *window, QWidget *parent) {
    // The prefix also matches names such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    window->winId();  // makes the window's QWindow
    // A parent that has no QWindow yet gives null, which leaves the window without a transient
    // parent.
    window->windowHandle()->setTransientParent(parent != nullptr ? parent->windowHandle()
                                                                 : nullptr);
}

}  // namespace korvane
