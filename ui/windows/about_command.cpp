// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "windows/about_command.h"

#include <QPointer>
#include <QTimer>

#include "platform/window_hints.h"
#include "windows/about_box.h"

namespace korvane {
namespace {

// The one About window, while it is open.
QPointer<AboutBox> &OpenAboutBox() {
    static QPointer<AboutBox> box;
    return box;
}

}  // namespace

void ShowAboutBox(QWidget *main_window) {
    QPointer<AboutBox> &box = OpenAboutBox();
    if (box.isNull()) {
        box = new AboutBox();
        // No task-bar button and no owner; under Wayland, though, the main
        // window as its parent, or it would stand in the task bar there.
        KeepOffTaskBar(box);
        SetWaylandParent(box, main_window);
    }
    box->show();
    // Also when it was open already, perhaps behind the main window.
    box->BringToFront();
}

void KeepAboutBoxAfterMainWindow() {
    QPointer<AboutBox> &box = OpenAboutBox();
    if (box.isNull()) {
        return;
    }
    SetWaylandParent(box, nullptr);
    // Once the main window has gone, which would take the activation with it.
    QTimer::singleShot(0, box, [box = box.data()] { box->BringToFront(); });
}

}  // namespace korvane
