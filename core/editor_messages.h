// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "save_state_io.h"

namespace korvane {

// Every text of the editor that the user reads in a dialog, in one place.
// Lines are separated by CR LF, as in every message of the editor.

inline constexpr const char *kEditorTitle = "Korvane - Quellmark";
inline constexpr const char *kOpenDialogTitle = "Open a Korvane - Quellmark .zs* file";
inline constexpr const char *kOpenDialogFilter = "ZSNES Save State (*.zs*)|*.zs*|";
inline constexpr const char *kNoFileMessage =
    "Please load a Korvane File or\r\nim gonna go Super Saiya-jin on your ass.";

// The command that met a problem: a Save that stopped before writing says
// that nothing was saved; one that failed while writing, that the file may
// not hold the new values.
enum class FileCommand { kLoad, kSave };

// What the user is told of a save state that a Load or a Save couldn't use:
// the file's name and what is wrong with it, in plain words.
std::string ProblemMessage(const SaveStateProblem &problem, FileCommand command);

// The question before a file that does not begin as the emulator's save
// states do is loaded: it may be anything, and Save would change bytes in it.
std::string NoHeaderQuestion(const std::string &file_name);

// The question before a Save into a file that is not the one loaded, or no
// longer holds what it held (kOtherFile or kChanged).
std::string ChangedFileQuestion(const std::string &file_name, SaveCheck check);

// A file dropped from another computer's folder (file://host/...).
std::string OtherComputerMessage(const std::string &address);

// A text out of its field's range, which the rules keep from happening.
std::string OutOfRangeMessage(const std::string &file_name);

}  // namespace korvane
