// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os_file_access.h"
#include "refused_file.h"

namespace korvane {
namespace {

FileProblem ProblemOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileProblem::kNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return FileProblem::kAccessDenied;
        case EISDIR:
            return FileProblem::kIsFolder;
        default:
            return FileProblem::kOther;
    }
}

[[noreturn]] void ThrowErrno(int error) {
    throw FileAccessError(ProblemOf(error), std::strerror(error),
                          std::error_code(error, std::generic_category()));
}

FileStatus StatusOf(const struct stat &st) {
    FileStatus status;
    status.is_regular = S_ISREG(st.st_mode);
    status.is_folder = S_ISDIR(st.st_mode);
    status.size = status.is_regular ? static_cast<std::uint64_t>(st.st_size) : 0;
    status.identity = {static_cast<std::uint64_t>(st.st_dev),
                       static_cast<std::uint64_t>(st.st_ino)};
    return status;
}

class PosixOpenFile final : public OpenFile {
public:
    explicit PosixOpenFile(int fd) : fd_(fd) {}
    ~PosixOpenFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    PosixOpenFile(const PosixOpenFile &) = delete;
    PosixOpenFile &operator=(const PosixOpenFile &) = delete;

    FileStatus Status() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            ThrowErrno(errno);
        }
        return StatusOf(st);
    }

    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                ThrowErrno(errno);
            }
            if (n == 0) {
                throw FileAccessError(FileProblem::kOther, "the file ended early");
            }
            done += static_cast<std::size_t>(n);
        }
    }

    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ThrowErrno(n < 0 ? errno : EIO);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    void Flush() override {
        if (::fsync(fd_) != 0) {
            ThrowErrno(errno);
        }
    }

    void Close() override {
        const int fd = fd_;
        fd_ = -1;
        // After close() fails the descriptor is gone all the same (Linux), so
        // it is never retried; the error still reaches the caller.
        if (::close(fd) != 0 && errno != EINTR) {
            ThrowErrno(errno);
        }
    }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<OpenFile> OsFileAccess::Open(const std::string &name, FileOpenMode mode) {
    // What the name leads to is looked at before it is opened. Should it
    // change in between, the caller's look at the open file tells.
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) {
        ThrowErrno(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        // A folder, a device, a pipe or a socket is never opened, so a device
        // is not reached and a socket's "no such device" does not stand for
        // "not a regular file".
        return std::make_unique<RefusedFile>(StatusOf(st), "not a regular file");
    }
    // O_NONBLOCK keeps a FIFO or a device that took the name's place from
    // hanging the window before the file kind is checked again; it changes
    // nothing for a regular file.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    flags |= mode == FileOpenMode::kRead ? O_RDONLY : O_RDWR;
    int fd;
    do {
        fd = ::open(name.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        ThrowErrno(errno);
    }
    return std::make_unique<PosixOpenFile>(fd);
}

}  // namespace korvane
