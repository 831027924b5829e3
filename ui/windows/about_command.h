// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace korvane {

// The About command: brings the open About window, or a new one, to the
// front and returns at once. `main_window` is the window that gave the
// command, if any: under Wayland the About window's parent while both are
// open (window_hints.h).
void ShowAboutBox(QWidget *main_window = nullptr);

// For the main window as it closes: the About window, if it is open, stays
// on its own and becomes the active window, so that the keyboard reaches
// its Exit button.
void KeepAboutBoxAfterMainWindow();

}  // namespace korvane
