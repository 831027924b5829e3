// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_access.h"

namespace korvane::testing {

// FileAccess on files kept in memory. It behaves as the operating system's
// files do (the same test suite runs against both), and it can be told to
// fail a read, a write, the flush or the close, which a real file on a
// machine where the tests run as root can't be made to do.
class MemoryFileAccess final : public FileAccess {
public:
    enum class Kind { kRegular, kFolder };

    struct Entry {
        std::vector<std::uint8_t> bytes;
        Kind kind = Kind::kRegular;
        bool read_only = false;
    };

    struct Faults {
        std::optional<int> fail_write_number;  // 1 for the first WriteAt of an open file
        bool fail_read = false;
        bool fail_flush = false;
        bool fail_close = false;
    };

    std::unique_ptr<OpenFile> Open(const std::string &name, FileOpenMode mode) override;

    void Put(const std::string &name, Entry entry) { files_[name] = std::move(entry); }
    bool Exists(const std::string &name) const { return files_.contains(name); }
    const std::vector<std::uint8_t> &Bytes(const std::string &name) const {
        return files_.at(name).bytes;
    }

    Faults faults;
    // Called at every Open, before the file is looked up.
    std::function<void(const std::string &, FileOpenMode)> on_open;

    int opens() const { return opens_; }
    int open_now() const { return open_now_; }
    int writes() const { return writes_; }

private:
    friend class MemoryOpenFile;

    std::map<std::string, Entry> files_;
    int opens_ = 0;
    int open_now_ = 0;
    int writes_ = 0;
};

}  // namespace korvane::testing
