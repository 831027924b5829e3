// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>
#include <string>

class QMimeData;

namespace korvane {

// The one file that a drag carries, which the main window takes as a save
// state to open. Anything else (several files, a web address, text, an
// address whose path is relative or holds an encoded "/" inside a name) is
// no file to open, and the drag is refused.
struct DroppedFile {
    // A file on this computer, by the name that the core takes: on Linux the
    // bytes of the address's path, percent-decoded, which need not be UTF-8
    // and may hold a NUL (which the core refuses).
    std::optional<std::string> file_name;
    // Otherwise a file on another computer (file://host/...): its address,
    // to tell the user.
    QString other_host_address;
};
std::optional<DroppedFile> DroppedFileOf(const QMimeData &data);

}  // namespace korvane
