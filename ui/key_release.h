// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QObject;

namespace korvane {

// Whether a key of the keyboard is down now, as the X server has it; false
// where that can't be asked (another platform, or none).
bool KeyIsDown();

// A screen reader handles a key after the program has: Orca 48 looks for the
// active window when it takes the key press, speaks a window that the key
// has opened meanwhile, and then cuts that speech off to echo the key. So a
// window that a key opens comes up once that key is up.
//
// Runs COMMAND at once while no key is down (a click, or a test), else once
// every key is up; never once CONTEXT has gone. A key down for longer than a
// second is taken for stuck, and the command runs anyway.
void RunOnceKeysAreUp(QObject *context, std::function<void()> command,
                      std::function<bool()> key_is_down = KeyIsDown);

// The same for a window that a command opens on its way, such as a message
// box: returns once every key is up, taking no user input meanwhile, so
// that nothing else starts before the window opens.
void WaitUntilKeysAreUp(const std::function<bool()> &key_is_down = KeyIsDown);

}  // namespace korvane
