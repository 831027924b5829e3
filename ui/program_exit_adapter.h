// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>

#include "editor_ports.h"

namespace korvane {

// Leaves the event loop, which closes every window of the program.
class ProgramExitAdapter final : public ProgramExit {
public:
    void EndProgram() override { QCoreApplication::quit(); }
};

}  // namespace korvane
