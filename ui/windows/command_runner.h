// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <functional>

class QObject;

namespace korvane {

// The main window's commands, one at a time. Each runs once the key that
// chose it is up (key_release.h), at once when it was clicked; a command
// chosen while another waits for its key or runs is dropped, never queued:
// a Save run after a Load would write into the file just loaded. The About
// command counts too, so that its window never opens inside a command's.
class CommandRunner {
public:
    // The commands run only while CONTEXT, the window that gives them, is
    // there.
    explicit CommandRunner(QObject *context) : context_(context) {}

    // False for a command dropped.
    bool Choose(std::function<void()> command);
    // Whether a command waits for its key or runs.
    bool Busy() const { return busy_; }

private:
    QPointer<QObject> context_;
    bool busy_ = false;
};

}  // namespace korvane
