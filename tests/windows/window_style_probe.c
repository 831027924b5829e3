// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

/* Tells how Windows sees a top-level window of the program, found by its
 * title: "tool" for a tool window (which the task bar leaves off), "app"
 * for a window forced into the task bar, "owned" for one with an owner,
 * "foreground" for the window that takes the keyboard's input.
 * Exit code 2 when no window has that title.
 *   window_style_probe.exe TITLE */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        return 2;
    }
    HWND window = FindWindowW(NULL, argv[1]);
    if (window == NULL) {
        return 2;
    }
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    printf("%s%s%s%s\n", (style & WS_EX_TOOLWINDOW) ? "tool " : "",
           (style & WS_EX_APPWINDOW) ? "app " : "",
           GetWindow(window, GW_OWNER) != NULL ? "owned " : "",
           GetForegroundWindow() == window ? "foreground" : "");
    return 0;
}
