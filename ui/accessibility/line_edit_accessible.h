// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

namespace korvane {

// Gives every line edit of the program, the field boxes and those of Qt's
// own dialogs, an accessible object that reports its whole text as one run
// of text attributes. Qt's own reports an empty run at each offset, and
// Orca 43 reads a line as far as the runs reach, so it spoke a box holding
// 1234 as "123". Once for the program; later calls do nothing.
void InstallLineEditAccessible();

}  // namespace korvane
