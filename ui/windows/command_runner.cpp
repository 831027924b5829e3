// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "windows/command_runner.h"

#include <utility>

#include "accessibility/key_release.h"

namespace korvane {

bool CommandRunner::Choose(std::function<void()> command) {
    if (busy_ || context_.isNull()) {
        return false;
    }
    // Set before the call below, which runs a clicked command at once; set afterwards, it would
    // stay true and block later commands.
    busy_ = true;
    KeyRelease::Watch().RunOnceKeyIsUp(context_, [this, command = std::move(command)] {
        command();
        // Cleared only after the command returns, so a Choose made during it gets false.
        busy_ = false;
    });
    return true;
}

}  // namespace korvane
