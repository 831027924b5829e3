// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvane {

// The narrow file service under Load and Save. The editor touches a file only
// through these calls, so tests can put a fake or a failing file beneath it.

enum class FileOpenMode {
    kRead,       // enough to load; a read-only file opens
    kReadWrite,  // never creates and never truncates
};

enum class FileProblem {
    kNotFound,
    kAccessDenied,  // no permission, or a read-only file system
    kIsFolder,
    kOther,
};

// what() is the system's own words; code() the error as the standard
// library's portable conditions know it (std::errc::no_space_on_device...),
// so that the editor can word the common ones itself, in the user's
// language. Empty where the system gave none that they name.
class FileAccessError : public std::runtime_error {
public:
    FileAccessError(FileProblem problem, const std::string &detail, std::error_code code = {})
        : std::runtime_error(detail), problem_(problem), code_(code) {}

    FileProblem problem() const { return problem_; }
    std::error_code code() const { return code_; }

private:
    FileProblem problem_;
    std::error_code code_;
};

// Which file an open file is, whatever name led to it: its device and
// inode, or on Windows its volume's serial number and its file id. A file
// renamed over the name, or a link changed to lead elsewhere, is another.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

struct FileStatus {
    bool is_regular = false;
    bool is_folder = false;
    std::uint64_t size = 0;
    FileIdentity identity;
};

// An open file. Every call throws FileAccessError on failure; none of them
// fails silently. Destroying an open file closes it without reporting, which
// is only for unwinding after an error: the success path calls Close().
class OpenFile {
public:
    virtual ~OpenFile() = default;

    virtual FileStatus Status() = 0;
    // Reads exactly bytes.size() bytes at offset; a short read is an error.
    virtual void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
    // Writes exactly bytes.size() bytes at offset, unbuffered.
    virtual void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Returns once the written bytes are on the storage device.
    virtual void Flush() = 0;
    virtual void Close() = 0;
};

class FileAccess {
public:
    virtual ~FileAccess() = default;

    virtual std::unique_ptr<OpenFile> Open(const std::string &name, FileOpenMode mode) = 0;
};

}  // namespace korvane
