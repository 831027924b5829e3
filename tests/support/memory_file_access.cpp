// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "memory_file_access.h"

#include <algorithm>

namespace korvane::testing {
namespace {

// A failure as the system reports it: in its words, as the C library of a
// Linux system writes them, and as its code.
FileAccessError Failure(std::errc error) {
    // Two errors get fixed words, so a test can compare them anywhere; message() takes the rest,
    // and its wording differs between standard libraries.
    const char *words = error == std::errc::io_error             ? "Input/output error"
                        : error == std::errc::no_space_on_device ? "No space left on device"
                                                                 : nullptr;
    const std::error_code code = std::make_error_code(error);
    return FileAccessError(FileProblem::kOther, words != nullptr ? words : code.message(), code);
}

}  // namespace

// Works on the owner's entry itself, not on a copy, so a write shows in Bytes() at once, before
// any Flush or Close. The owner must outlive it.
class MemoryOpenFile final : public OpenFile {
public:
    MemoryOpenFile(MemoryFileAccess &owner, MemoryFileAccess::Entry &entry)
        : owner_(owner), entry_(entry) {
        ++owner_.open_now_;
    }
    ~MemoryOpenFile() override {
        // A file that was closed has already been taken off the count.
        if (open_) {
            --owner_.open_now_;
        }
    }

    FileStatus Status() override {
        FileStatus status;
        status.is_regular = entry_.kind == MemoryFileAccess::Kind::kRegular;
        status.is_folder = entry_.kind == MemoryFileAccess::Kind::kFolder;
        status.size = status.is_regular ? entry_.bytes.size() : 0;
        // The first part is the same for every entry, so the id alone tells two files apart.
        status.identity = {1, entry_.id};
        return status;
    }

    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        // Comes before the other checks, so the planned fault wins on a folder too.
        if (owner_.faults.fail_read) {
            throw Failure(std::errc::io_error);
        }
        if (entry_.kind != MemoryFileAccess::Kind::kRegular) {
            throw FileAccessError(FileProblem::kOther, "not a regular file");
        }
        // All or nothing: with 10 bytes held, 4 from offset 6 are read, while 4 from offset 8
        // throw and copy none.
        if (offset + bytes.size() > entry_.bytes.size()) {
            throw FileAccessError(FileProblem::kOther, "the file ended early");
        }
        std::copy_n(entry_.bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(),
                    bytes.begin());
    }

    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        // Counts attempts per open file, failed ones included: with fail_write_number 2, the
        // second write throws and changes nothing, and a third goes through.
        ++writes_here_;
        if (owner_.faults.fail_write_number == writes_here_) {
            throw Failure(owner_.faults.write_error);
        }
        // Like a real file, a write past the end makes the file longer.
        if (offset + bytes.size() > entry_.bytes.size()) {
            // A gap is filled with zeros: 2 bytes at offset 12 of a 10-byte file make it 14 long,
            // with bytes 10 and 11 zero.
            entry_.bytes.resize(offset + bytes.size());
        }
        std::copy(bytes.begin(), bytes.end(),
                  entry_.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        ++owner_.writes_;
        // Runs after the copy, so the first write loses whatever it put beyond the cut.
        if (writes_here_ == 1 && owner_.faults.cut_after_first_write) {
            entry_.bytes.resize(*owner_.faults.cut_after_first_write);
        }
    }

    void Flush() override {
        if (owner_.faults.fail_flush) {
            throw Failure(std::errc::io_error);
        }
    }

    void Close() override {
        // Both are updated before the throw, so a failed close still counts as closed and the
        // destructor doesn't subtract again.
        open_ = false;
        --owner_.open_now_;
        if (owner_.faults.fail_close) {
            throw Failure(std::errc::io_error);
        }
    }

private:
    MemoryFileAccess &owner_;
    MemoryFileAccess::Entry &entry_;
    bool open_ = true;
    int writes_here_ = 0;
};

std::unique_ptr<OpenFile> MemoryFileAccess::Open(const std::string &name, FileOpenMode mode) {
    // The hook may Put or change the file, and the lookup below then sees the result.
    if (on_open) {
        on_open(name, mode);
    }
    const auto found = files_.find(name);
    if (found == files_.end()) {
        throw FileAccessError(FileProblem::kNotFound, "No such file or directory",
                              std::make_error_code(std::errc::no_such_file_or_directory));
    }
    Entry &entry = found->second;
    // Only writing is refused: a folder opens for reading, and Status() then tells what it is.
    if (mode == FileOpenMode::kReadWrite && entry.kind == Kind::kFolder) {
        throw FileAccessError(FileProblem::kIsFolder, "Is a directory",
                              std::make_error_code(std::errc::is_a_directory));
    }
    if (mode == FileOpenMode::kReadWrite && entry.read_only) {
        throw FileAccessError(FileProblem::kAccessDenied, "Permission denied",
                              std::make_error_code(std::errc::permission_denied));
    }
    // Counts successful opens only; the hook also sees those that throw.
    ++opens_;
    return std::make_unique<MemoryOpenFile>(*this, entry);
}

}  // namespace korvane::testing
