// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_messages.h"

namespace korvane {
namespace {

using Id = EditorMessage::Id;
using Kind = SaveStateProblem::Kind;

EditorMessage About(Id id, const std::string &file_name) {
    EditorMessage message;
    message.id = id;
    message.file_name = file_name;
    return message;
}

Id IdOf(Kind kind, FileCommand command) {
    switch (kind) {
        case Kind::kNotFound:
            return Id::kNotFound;
        case Kind::kAccessDenied:
            return command == FileCommand::kLoad ? Id::kCantRead : Id::kCantWrite;
        case Kind::kIsFolder:
            return Id::kIsFolder;
        case Kind::kOpenFailed:
            return Id::kOpenFailed;
        case Kind::kNotRegular:
            return Id::kNotRegular;
        case Kind::kArchive:
            return Id::kArchive;
        case Kind::kTooShort:
            return Id::kTooShort;
        case Kind::kReadFailed:
            return Id::kReadFailed;
        case Kind::kWriteFailed:
            return Id::kWriteFailed;
        case Kind::kCutWhileSaving:
            return Id::kCutWhileSaving;
        case Kind::kNulInName:
            return Id::kNulInName;
    }
    return Id::kOpenFailed;
}

}  // namespace

EditorMessage NoFileMessage() {
    return About(Id::kNoFile, {});
}

EditorMessage ProblemMessage(const SaveStateProblem &problem, FileCommand command) {
    EditorMessage message = About(IdOf(problem.kind, command), problem.file_name);
    message.detail = problem.kind == Kind::kArchive ? std::string(problem.archive_format)
                                                    : problem.system_reason;
    if (problem.kind == Kind::kTooShort) {
        message.size = problem.size;
        message.least_size = kMinimumSaveStateSize;
    }
    // Every problem but a failed write stops a Save before its first byte.
    message.nothing_saved = command == FileCommand::kSave && problem.kind != Kind::kWriteFailed &&
                            problem.kind != Kind::kCutWhileSaving;
    return message;
}

EditorMessage NoHeaderQuestion(const std::string &file_name) {
    EditorMessage message = About(Id::kNoHeader, file_name);
    message.byte_count = kFieldByteCount;
    return message;
}

EditorMessage ChangedFileQuestion(const std::string &file_name, SaveCheck check) {
    return About(check == SaveCheck::kOtherFile ? Id::kOtherFile : Id::kChanged, file_name);
}

EditorMessage OtherComputerMessage(const std::string &address) {
    return About(Id::kOtherComputer, address);
}

EditorMessage OutOfRangeMessage(const std::string &file_name) {
    return About(Id::kOutOfRange, file_name);
}

}  // namespace korvane
