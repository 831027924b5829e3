// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

/* Tells how Windows sees a top-level window of the program, found by its
 * title: "tool" for a tool window (which the task bar leaves off), "app"
 * for a window forced into the task bar, "owned" for one with an owner,
 * "foreground" for the window that takes the keyboard's input. With
 * --activate it makes the window the foreground one instead, as a click
 * on it would. Exit code 2 when no window has that title.
 *   window_style_probe.exe [--activate] TITLE */
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv) {
    const int activate = argc == 3 && wcscmp(argv[1], L"--activate") == 0;
    if (argc != 2 && !activate) {
        return 2;
    }
    HWND window = FindWindowW(NULL, argv[argc - 1]);
    if (window == NULL) {
        return 2;
    }
    if (activate) {
        return SetForegroundWindow(window) ? 0 : 1;
    }
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    printf("%s%s%s%s\n", (style & WS_EX_TOOLWINDOW) ? "tool " : "",
           (style & WS_EX_APPWINDOW) ? "app " : "",
           GetWindow(window, GW_OWNER) != NULL ? "owned " : "",
           GetForegroundWindow() == window ? "foreground" : "");
    return 0;
}
