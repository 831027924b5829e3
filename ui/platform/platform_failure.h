// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

namespace korvane {

class Translations;

// Qt aborts the program when no platform plugin can start (no display, or a
// Wayland session without Qt's Wayland plugin and without XWayland). From
// this call until EndPlatformFailureWatch(), such a failure ends the program
// with Qt's own message, one line that says what to install or do, and
// status 1 instead. On Windows, where the plugin ships beside the program
// and needs no display, both do nothing. The advice is in the language of
// `translations`, which must outlive the watch.
void WatchForPlatformFailure(const Translations &translations);
void EndPlatformFailureWatch();

}  // namespace korvane
