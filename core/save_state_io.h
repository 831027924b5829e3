// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "file_access.h"
#include "save_state_field.h"

namespace korvane {

// What kept a save state from being read or written, as data: the editor
// words it for the user (editor_messages.h).
struct SaveStateProblem {
    enum class Kind {
        kNotFound,
        kAccessDenied,  // no permission to open it, or read-only for a write
        kIsFolder,
        kOpenFailed,   // any other failure to open it; see system_reason
        kNotRegular,   // a device, a pipe or a socket
        kArchive,      // an archive or compressed file; see archive_format
        kTooShort,     // see size
        kReadFailed,   // see system_reason
        kWriteFailed,  // a write, the flush or the close; see system_reason
    };

    Kind kind = Kind::kOpenFailed;
    std::string file_name;
    std::string system_reason;        // the operating system's words, if any
    std::string_view archive_format;  // kArchive: "Zstandard", "gzip", ...
    std::uint64_t size = 0;           // kTooShort: the file's length in bytes

    friend bool operator==(const SaveStateProblem &, const SaveStateProblem &) = default;
};

// A save state that can't be read or written. what() is for developers; the
// user is shown the problem in the editor's words.
class SaveStateError : public std::runtime_error {
public:
    explicit SaveStateError(SaveStateProblem problem);

    const SaveStateProblem &problem() const { return problem_; }

private:
    SaveStateProblem problem_;
};

// A save state as a Load finds it: the fields' values in table order, and
// whether the file begins with the emulator's header (kSaveStateHeader), as
// every state that the emulator writes does.
struct SaveStateContents {
    SaveStateValues values{};
    bool has_header = false;
};

// Opens the file, reads the fields in table order and closes it. Only the
// fields and the bytes that the archive check needs are read: the first
// ones, and the last ones of a file without the header. Throws
// SaveStateError for a missing file, a folder or other non-regular file, a
// file too short to hold the fields, an archive or a failed read.
SaveStateContents ReadSaveState(FileAccess &files, const std::string &file_name);
// The values alone.
SaveStateValues ReadSaveStateFields(FileAccess &files, const std::string &file_name);
SaveStateValues ReadSaveStateFields(const std::string &file_name);

// Opens the file without creating or truncating it, checks it as
// ReadSaveStateFields does, writes the fields' bytes in table order,
// flushes them to the device and closes it. Nothing is written unless every
// check passes, and the file's length never changes. Throws SaveStateError
// for every failure, kWriteFailed once a byte may have been written, and
// std::out_of_range, before anything is opened, for a value that its field
// can't store.
void WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                          const SaveStateValues &values);
void WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values);

}  // namespace korvane
