#pragma once

#include <QString>

namespace korvane {

// What the session offers when Qt can start no platform plugin.
struct DisplaySituation {
    bool wayland_display = false;          // WAYLAND_DISPLAY, or a Wayland session
    bool x_display = false;                // DISPLAY
    bool wayland_plugin_installed = true;  // Qt's Wayland platform plugin
};

// One line for the user: what is missing and what to install or do.
QString PlatformFailureAdvice(const DisplaySituation &situation);

// Qt aborts the program when no platform plugin can start (no display, or a
// Wayland session without Qt's Wayland plugin and without XWayland). From
// this call until EndPlatformFailureWatch(), such a failure ends the program
// with Qt's own message, the advice above and status 1 instead.
void WatchForPlatformFailure();
void EndPlatformFailureWatch();

// The exit status of a program that could open no window.
inline constexpr int kPlatformFailureStatus = 1;

}  // namespace korvane
