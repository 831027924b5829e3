// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "version_text.h"

namespace korvane {

std::string MakeVersionText(int major, int minor, int revision) {
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about the
    // temporaries of a chain of operator+ in optimised builds.
    std::string text = "v";
    text += std::to_string(major);
    text += '.';
    text += std::to_string(minor);
    text += std::to_string(revision);
    return text;
}

}  // namespace korvane
