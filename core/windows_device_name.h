// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace korvane {

// Whether Windows takes `path` for one of its reserved devices (CON, PRN,
// AUX, NUL, COM0 to COM9, LPT0 to LPT9, and COM or LPT with a superscript
// 1, 2 or 3), whatever folder it names and whatever extension follows, as
// in "C:\saves\PRN.zs1" or "con .zs1": such a name opens the device, never a
// file. Names in the literal form "\\?\..." are files. `path` is UTF-8.
bool NamesWindowsDevice(std::string_view path);

}  // namespace korvane
