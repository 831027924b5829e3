#pragma once

#include <stdexcept>
#include <string>

#include "file_access.h"
#include "save_state_field.h"

namespace korvane {

// A save state that can't be read or written. what() is the message for the
// user: it names the file and says in plain words what is wrong. Lines are
// separated by CR LF, as in every message of the editor.
class SaveStateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the file, reads the three fields in table order and closes it. Only
// the fields and the first bytes (for the archive check) are read. Throws
// SaveStateError for a missing file, a folder or other non-regular file, a
// file too short to hold the fields, or a compressed archive.
SaveStateValues ReadSaveStateFields(FileAccess &files, const std::string &file_name);
SaveStateValues ReadSaveStateFields(const std::string &file_name);

// Opens the file without creating or truncating it, checks it as
// ReadSaveStateFields does, writes the five field bytes in table order,
// flushes them to the device and closes it. Nothing is written unless every
// check passes, and the file's length never changes. Throws SaveStateError
// for every failure, including a failed write, flush or close.
void WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                          const SaveStateValues &values);
void WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values);

}  // namespace korvane
