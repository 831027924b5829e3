// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "file_access.h"

namespace korvane {

// What a name leads to that is never opened because it is no regular file:
// its status tells Load what it is, and every read or write is refused with
// `reason`, so nothing reaches the thing itself.
class RefusedFile final : public OpenFile {
public:
    RefusedFile(const FileStatus &status, std::string reason)
        : status_(status), reason_(std::move(reason)) {}

    FileStatus Status() override { return status_; }
    void ReadAt(std::uint64_t, std::span<std::uint8_t>) override { Refuse(); }
    void WriteAt(std::uint64_t, std::span<const std::uint8_t>) override { Refuse(); }
    void Flush() override {}
    void Close() override {}

private:
    [[noreturn]] void Refuse() const { throw FileAccessError(FileProblem::kOther, reason_); }

    FileStatus status_;
    std::string reason_;
};

}  // namespace korvane
