// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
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
        std::uint64_t id = 0;  // the file's identity; each Put makes a new file
    };

    struct Faults {
        std::optional<int> fail_write_number;  // 1 for the first WriteAt of an open file
        // What that write fails with, as the system would say it: a full
        // disk unless told otherwise.
        std::errc write_error = std::errc::no_space_on_device;
        bool fail_read = false;
        bool fail_flush = false;
        bool fail_close = false;
        // Another program cuts the file to this length right after the first
        // WriteAt of an open file.
        std::optional<std::size_t> cut_after_first_write;
    };

    std::unique_ptr<OpenFile> Open(const std::string &name, FileOpenMode mode) override;

    // A file under `name`: a new one, as when a program renames its new copy
    // over the name, whatever was there before.
    void Put(const std::string &name, Entry entry) {
        entry.id = ++last_id_;
        files_[name] = std::move(entry);
    }
    // Another program writing into the file itself, which stays the same.
    void WriteInPlace(const std::string &name, std::size_t offset,
                      const std::vector<std::uint8_t> &bytes) {
        std::vector<std::uint8_t> &file = files_.at(name).bytes;
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
    }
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
    std::uint64_t last_id_ = 0;
    int opens_ = 0;
    int open_now_ = 0;
    int writes_ = 0;
};

}  // namespace korvane::testing
