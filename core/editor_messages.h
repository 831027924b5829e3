// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "save_state_io.h"

namespace korvane {

// What the editor tells the user in a dialog, as the problem and its data:
// the window words it in the user's language. The title and the Open
// dialog's settings are the few fixed texts; the window translates those
// too, by these English texts, except the game's name.

inline constexpr const char *kEditorTitle = "Korvane - Quellmark";
inline constexpr const char *kOpenDialogTitle = "Open a Korvane - Quellmark .zs* file";
inline constexpr const char *kOpenDialogFilter = "ZSNES Save State (*.zs*)|*.zs*|";

// The command that met a problem: a Save that stopped before writing says
// that nothing was saved; one that failed while writing, that the file may
// not hold the new values.
enum class FileCommand { kLoad, kSave };

struct EditorMessage {
    enum class Id {
        // Load found no file's name: the one joking message.
        kNoFile,
        // A save state that a Load or a Save couldn't use, one per
        // SaveStateProblem::Kind; access is worded apart for the two commands.
        kNotFound,
        kCantRead,
        kCantWrite,
        kIsFolder,
        kOpenFailed,
        kNotRegular,
        kArchive,
        kTooShort,
        kReadFailed,
        kWriteFailed,
        kCutWhileSaving,
        kNulInName,
        // The question before a file that does not begin as the emulator's
        // save states do is loaded.
        kNoHeader,
        // The questions before a Save into a file that is not the one
        // loaded, or no longer holds what it held.
        kOtherFile,
        kChanged,
        // A file dropped from another computer's folder (file://host/...).
        kOtherComputer,
        // A text out of its field's range, which the rules keep from
        // happening.
        kOutOfRange,
    };

    Id id = Id::kNoFile;
    // The file's name or dropped address, as the user gave it.
    std::string file_name;
    // The system's reason (kOpenFailed, kReadFailed, kWriteFailed) or the
    // archive's format (kArchive).
    std::string detail;
    // kTooShort: the file's size and the least that a save state has.
    // kNoHeader: how many bytes Save would change.
    std::uint64_t size = 0;
    std::int64_t least_size = 0;
    int byte_count = 0;
    // A Save that stopped before its first byte says so.
    bool nothing_saved = false;

    friend bool operator==(const EditorMessage &, const EditorMessage &) = default;
};

EditorMessage NoFileMessage();

// What the user is told of a save state that a Load or a Save couldn't use.
EditorMessage ProblemMessage(const SaveStateProblem &problem, FileCommand command);

EditorMessage NoHeaderQuestion(const std::string &file_name);

// check is kOtherFile or kChanged.
EditorMessage ChangedFileQuestion(const std::string &file_name, SaveCheck check);

EditorMessage OtherComputerMessage(const std::string &address);

EditorMessage OutOfRangeMessage(const std::string &file_name);

}  // namespace korvane
