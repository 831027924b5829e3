// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_messages.h"

#include <algorithm>

namespace korvane {
namespace {

using Subject = EditorMessage::Subject;

// Builds the data for the editor's message boxes, leaving the wording and display to the window.
// Each builder starts from this helper, which sets the subject and name and leaves the other
// members at their defaults. ProblemMessage and NoHeaderQuestion then add what their subjects
// need.
EditorMessage About(Subject subject, const std::string &file_name) {
    EditorMessage message;
    message.subject = subject;
    message.file_name = file_name;
    return message;
}

}  // namespace

EditorMessage NoFileMessage() {
    return About(Subject::kNoFile, {});
}

EditorMessage ProblemMessage(const SaveStateProblem &problem, FileCommand command) {
    using Problem = SaveStateProblem::Kind;
    EditorMessage message = About(Subject::kSaveState, problem.file_name);
    message.problem = problem;
    message.command = command;
    // Every problem but a failed write stops a Save before its first byte;
    // a failed write may still have written nothing.
    const bool written_in_part =
        problem.kind == Problem::kWriteFailed || problem.kind == Problem::kCutWhileSaving;
    if (command == FileCommand::kSave && written_in_part) {
        // Claiming that nothing was saved needs known values, no kSaved field and at least one
        // kNotSaved field: one kSaved among several kNotSaved already makes this false.
        message.nothing_saved = problem.left.values_known &&
                                std::ranges::count(problem.fields, FieldWrite::kSaved) == 0 &&
                                std::ranges::count(problem.fields, FieldWrite::kNotSaved) > 0;
    } else {
        // For a Load this stays false whatever the problem.
        message.nothing_saved = command == FileCommand::kSave;
    }
    return message;
}

EditorMessage OtherComputerMessage(const std::string &address) {
    return About(Subject::kOtherComputer, address);
}

EditorMessage OutOfRangeMessage(const std::string &file_name) {
    return About(Subject::kOutOfRange, file_name);
}

EditorMessage NoHeaderQuestion(const std::string &file_name) {
    EditorMessage message = About(Subject::kNoHeader, file_name);
    message.byte_count = kFieldByteCount;
    return message;
}

EditorMessage ChangedFileQuestion(const std::string &file_name, SaveCheck check) {
    // Every check but kOtherFile becomes kChanged, even kAsExpected, so the caller must rule that
    // out first, as the loop in SaveInto does.
    return About(check == SaveCheck::kOtherFile ? Subject::kOtherFile : Subject::kChanged,
                 file_name);
}

}  // namespace korvane
