// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The names that Windows takes for its devices, told apart from files that
// merely look like them. Pure text, so the table runs on every system.

#include <gtest/gtest.h>

#include <string>

#include "windows_device_name.h"

namespace korvane::testing {
namespace {

TEST(WindowsDeviceNameTest, TellsDevicesFromFiles) {
    struct Case {
        const char *path;
        bool device;
    };
    const Case cases[] = {
        // Every device, in any case, with or without folder and extension.
        {"CON", true},
        {"con.zs1", true},
        {"C:\\saves\\PRN.zs1", true},
        {"Z:/saves/aux", true},
        {"nul.tar.gz", true},
        {"COM1", true},
        {"com9.zs1", true},
        {"LPT1", true},
        {"C:\\LPT3.zst", true},
        {"COM0", true},
        {"lpt\xC2\xB9.zs1", true},  // LPT with a superscript one
        {"COM\xC2\xB3", true},
        {"CON .zs1", true},  // spaces before the dot are dropped
        {"C:CON", true},
        // Files: longer or shorter stems, other numbers, literal paths.
        {"CONSOLE.zs1", false},
        {"icon.zs1", false},
        {"COM10", false},
        {"LPT", false},
        {"COMA.zs1", false},
        {"lpt\xC2\xB4", false},  // an acute accent, not a superscript
        {"C:\\CON\\state.zs1", false},
        {"\\\\?\\C:\\saves\\CON", false},
        {"state.zs1", false},
        {".zs1", false},
        {"", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NamesWindowsDevice(c.path), c.device) << c.path;
    }
}

}  // namespace
}  // namespace korvane::testing
