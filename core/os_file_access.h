// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include "file_access.h"

namespace korvane {

// FileAccess on the operating system's own file calls: positioned reads and
// writes of a few bytes without a stream buffer, and a flush to the device.
class OsFileAccess final : public FileAccess {
public:
    std::unique_ptr<OpenFile> Open(const std::string &name, FileOpenMode mode) override;
};

// The operating system's files, for whoever is not given other ones.
inline FileAccess &SystemFileAccess() {
    static OsFileAccess files;
    return files;
}

}  // namespace korvane
