// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "save_state_io.h"

namespace korvane {

// The command that met a problem: access is worded apart for the two, and a
// Save that stopped before writing says that nothing was saved.
enum class FileCommand { kLoad, kSave };

// What the editor tells the user in a message box, as its subject and the
// subject's data: the window words it in the user's language, and shows it
// with the icon of what it is (a question is asked with MessageDialog::Ask).
struct EditorMessage {
    enum class Subject {
        // Load found no file's name: the one joking message, a notice.
        kNoFile,
        // A save state that a Load or a Save couldn't use: `problem` says
        // what kept it from use.
        kSaveState,
        // A file dropped from another computer's folder (file://host/...).
        kOtherComputer,
        // A text out of its field's range, which the rules keep from
        // happening.
        kOutOfRange,
        // The question before a file that does not begin as the emulator's
        // save states do is loaded.
        kNoHeader,
        // The questions before a Save into a file that is not the one
        // loaded, or no longer holds what it held.
        kOtherFile,
        kChanged,
    };

    Subject subject = Subject::kNoFile;
    // The file's name or dropped address, as the user gave it.
    std::string file_name;

    // kSaveState: what went wrong, and in which command.
    SaveStateProblem problem;
    FileCommand command = FileCommand::kLoad;
    // A Save that stopped before its first byte says so, as does one whose
    // writes all failed.
    bool nothing_saved = false;

    // kNoHeader: how many bytes Save would change.
    int byte_count = 0;

    friend bool operator==(const EditorMessage &, const EditorMessage &) = default;
};

EditorMessage NoFileMessage();

// What the user is told of a save state that a Load or a Save couldn't use.
EditorMessage ProblemMessage(const SaveStateProblem &problem, FileCommand command);

EditorMessage OtherComputerMessage(const std::string &address);

EditorMessage OutOfRangeMessage(const std::string &file_name);

EditorMessage NoHeaderQuestion(const std::string &file_name);

// check is kOtherFile or kChanged.
EditorMessage ChangedFileQuestion(const std::string &file_name, SaveCheck check);

}  // namespace korvane
