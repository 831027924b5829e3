// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string>

namespace korvane {

// The editor's texts separate lines with CR LF; Qt's widgets want a bare
// line feed and would show the CR as a stray glyph.
QString WithLineFeeds(const std::string &text);

}  // namespace korvane
