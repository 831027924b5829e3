// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string>

namespace korvane {

// The core takes a file name as the bytes that its file calls take: UTF-8 on
// Windows, where it widens the name itself, the locale's encoding elsewhere.
// On Windows it also has the backslashes that its messages show the user.
std::string ToCoreFileName(const QString &name);
QString FromCoreFileName(const std::string &name);

}  // namespace korvane
