// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_messages.h"

#include <initializer_list>

namespace korvane {
namespace {

using Kind = SaveStateProblem::Kind;

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string &line : lines) {
        text += text.empty() ? line : "\r\n" + line;
    }
    return text;
}

// A NUL, which no file's name holds, is shown as the sign for it.
std::string Quoted(const std::string &file_name) {
    std::string shown;
    for (const char c : file_name) {
        shown += c == '\0' ? std::string("\xE2\x90\x80") : std::string(1, c);
    }
    return "\"" + shown + "\"";
}

// What is wrong with the file, whichever command found it.
std::string WhatIsWrong(const SaveStateProblem &problem, FileCommand command) {
    const std::string name = Quoted(problem.file_name);
    const std::string file = "The file " + name;
    switch (problem.kind) {
        case Kind::kNotFound:
            return file + " does not exist.";
        case Kind::kAccessDenied:
            return command == FileCommand::kLoad
                       ? file + " can't be read: you don't have permission to open it."
                       : file +
                             " can't be written: it is read-only, or you don't have "
                             "permission to change it.";
        case Kind::kIsFolder:
            return name + " is a folder, not a save state.";
        case Kind::kOpenFailed:
            return file + " can't be opened: " + problem.system_reason + ".";
        case Kind::kNotRegular:
            return name + " is not a regular file, so it can't be a save state.";
        case Kind::kArchive:
            return Lines({file + " is not a save state: it is packed in the " +
                              std::string(problem.archive_format) + " format.",
                          "Unpack it first, then load the save state inside it."});
        case Kind::kTooShort:
            return Lines({file + " is too short to be a save state:",
                          "it is " + std::to_string(problem.size) +
                              " bytes long, and a save state is at least " +
                              std::to_string(kMinimumSaveStateSize) + " bytes long."});
        case Kind::kReadFailed:
            return file + " could not be read: " + problem.system_reason + ".";
        case Kind::kWriteFailed:
            return Lines(
                {"Saving into the file " + name + " failed: " + problem.system_reason + ".",
                 "The file may not hold the new values."});
        case Kind::kCutWhileSaving:
            return Lines({"Saving into the file " + name +
                              " failed: another program cut it short or changed its length "
                              "while it was being saved.",
                          "The file may not hold the new values."});
        case Kind::kNulInName:
            return "The name " + name + " holds a NUL character, so it names no file.";
    }
    return file + " can't be used.";
}

}  // namespace

std::string ProblemMessage(const SaveStateProblem &problem, FileCommand command) {
    std::string text = WhatIsWrong(problem, command);
    // Every problem but a failed write stops a Save before its first byte.
    if (command == FileCommand::kSave && problem.kind != Kind::kWriteFailed &&
        problem.kind != Kind::kCutWhileSaving) {
        return Lines({text, "Nothing was saved."});
    }
    return text;
}

std::string NoHeaderQuestion(const std::string &file_name) {
    return Lines({"The file " + Quoted(file_name) + " does not begin as a save state does.",
                  "Save would change " + std::to_string(kFieldByteCount) +
                      " bytes at fixed places in it, which damages any other kind of file.",
                  "Load it anyway?"});
}

std::string ChangedFileQuestion(const std::string &file_name, SaveCheck check) {
    const std::string what =
        check == SaveCheck::kOtherFile
            ? "The name " + Quoted(file_name) +
                  " now leads to another file than the one the editor loaded it from."
            : "The file " + Quoted(file_name) +
                  " has changed since the editor loaded or last saved it: another program "
                  "has written into it.";
    return Lines({what, "Save the values shown into it anyway?"});
}

std::string OtherComputerMessage(const std::string &address) {
    return Lines({"The file " + Quoted(address) + " is on another computer.",
                  "The editor opens save states on this computer only."});
}

std::string OutOfRangeMessage(const std::string &file_name) {
    return "A value is out of its range, so nothing was saved into the file " + Quoted(file_name) +
           ".";
}

}  // namespace korvane
