// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "archive_signature.h"
#include "file_access.h"
#include "save_state_field.h"

namespace korvane {

// Which file a Load read or a Save wrote, how it began and the values that
// its fields held then: what the next Save expects to find.
struct SaveStateVersion {
    FileIdentity file;
    SaveStateValues values{};
    // False after a Save that failed once it had begun to write, where the
    // fields could not be read back: they may hold the old values or the
    // new, and only the file and its beginning are checked.
    bool values_known = true;
    // Whether it began with the emulator's header (kSaveStateHeader).
    bool has_header = true;

    friend bool operator==(const SaveStateVersion &, const SaveStateVersion &) = default;
};

// What a Save that failed once it had begun to write left in a field, as the
// field read back after the failure tells.
enum class FieldWrite {
    kUnchanged,  // the Save had no new value for it, and it holds its old one
    kSaved,      // it holds the new value
    kNotSaved,   // it does not hold the new value
};
using FieldWrites = std::array<FieldWrite, kFieldCount>;

// What kept a save state from being read or written, as data: the editor
// words it for the user (editor_messages.h).
struct SaveStateProblem {
    enum class Kind {
        kNotFound,
        kAccessDenied,  // no permission to open it, or read-only for a write
        kIsFolder,
        kOpenFailed,      // any other failure to open it; see system_reason
        kNotRegular,      // a device, a pipe or a socket
        kArchive,         // an archive or compressed file; see archive_format
        kTooShort,        // see size
        kReadFailed,      // see system_reason
        kWriteFailed,     // a write, the flush or the close; see system_reason
        kCutWhileSaving,  // the file's length changed while Save wrote into it
        kNulInName,       // a name with a NUL in it, which names no file
    };

    Kind kind = Kind::kOpenFailed;
    std::string file_name;
    std::string system_reason;     // the operating system's words, if any
    std::error_code system_code;   // the same as FileAccessError::code()
    ArchiveFormat archive_format;  // kArchive: tar, gzip, ...
    std::uint64_t size = 0;        // kTooShort: the file's length in bytes
    // kWriteFailed and kCutWhileSaving: the file as read back after the
    // failure (its values unknown where it could not be read), and what each
    // field holds of the values meant for it (where known).
    SaveStateVersion left;
    FieldWrites fields{};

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
    FileIdentity file;
};

// What a Save found before it wrote.
enum class SaveCheck {
    kAsExpected,  // the file expected, with the values expected: written
    kOtherFile,   // the name now leads to another file: nothing written
    kChanged,     // its fields hold other values, or it begins otherwise than
                  // it did: nothing written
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
// ReadSaveStateFields does, writes the fields' bytes in table order, checks
// that the file's length is still the one it had, flushes the bytes to the
// device and closes it. Nothing is written unless every check passes, and
// the file's length never changes. Returns the file written. Throws
// SaveStateError for every failure, kWriteFailed (or kCutWhileSaving) once a
// byte may have been written, and std::out_of_range, before anything is
// opened, for a value that its field can't store.
FileIdentity WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                                  const SaveStateValues &values);
FileIdentity WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values);

// As WriteSaveStateFields, but only into the file that `expected` names, and
// only while it begins as it did (with the header or without) and its fields
// hold the values it names; otherwise nothing is written and the answer says
// why. The check and the write are one open of the file. A check that fails
// is about the file as `found` says; the user's word to write into that file
// is the next call with `found` as `expected`, which writes only if the file
// is still the one that the user was asked about.
struct SaveOutcome {
    SaveCheck check = SaveCheck::kAsExpected;
    FileIdentity file;  // the file written, for kAsExpected
    // The file under the name as the check found it, before any write.
    SaveStateVersion found;
};
SaveOutcome WriteSaveStateFieldsOver(FileAccess &files, const std::string &file_name,
                                     const SaveStateValues &values,
                                     const SaveStateVersion &expected);

}  // namespace korvane
