// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace korvane {

// The version as the About window shows it: "v", the major number, ".",
// then the minor and the revision number with nothing between them, so
// 1.0.0 reads "v1.00" and 1.2.15 reads "v1.215".
std::string MakeVersionText(int major, int minor, int revision);

}  // namespace korvane
