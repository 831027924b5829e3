// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace korvane {

// Asks the window system to leave `window` off task bars and pagers. Qt's
// tool windows have none on Windows already; on X11 Qt asks for nothing,
// so this sets the EWMH hints itself. Call it before the window is first
// shown: the window manager reads them when it maps the window.
void KeepOffTaskBar(QWidget *window);

// Under Wayland, where a window without a parent is a window of its own in
// the task bar, gives `window` the transient parent `parent` (or none);
// elsewhere it does nothing, so that the window keeps no owner there.
void SetWaylandParent(QWidget *window, QWidget *parent);

}  // namespace korvane
