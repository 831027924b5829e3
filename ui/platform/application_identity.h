// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

namespace korvane {

// Names the program to the desktop, before its first window: the desktop
// entry's id (Wayland's app id, by which docks find the entry and its
// icon), the application name (the class of X11's WM_CLASS, which the
// entry's StartupWMClass matches) and the program icon.
void SetApplicationIdentity();

}  // namespace korvane
