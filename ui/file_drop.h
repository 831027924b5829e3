// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace korvane {

// The one local file that a drag carries, which the main window takes as a
// save state to open. Anything else (several files, a remote address,
// text) is no file to open.
std::optional<QString> DroppedFile(const QMimeData &data);

}  // namespace korvane
