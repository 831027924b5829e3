// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "save_state_io.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "archive_signature.h"
#include "os_file_access.h"

namespace korvane {
namespace {

using Kind = SaveStateProblem::Kind;

SaveStateProblem Problem(Kind kind, const std::string &file_name) {
    SaveStateProblem problem;
    problem.kind = kind;
    problem.file_name = file_name;
    return problem;
}

[[noreturn]] void Refuse(Kind kind, const std::string &file_name, std::string reason = {}) {
    SaveStateProblem problem = Problem(kind, file_name);
    problem.system_reason = std::move(reason);
    throw SaveStateError(problem);
}

Kind OpenFailureKind(FileProblem problem) {
    switch (problem) {
        case FileProblem::kNotFound:
            return Kind::kNotFound;
        case FileProblem::kAccessDenied:
            return Kind::kAccessDenied;
        case FileProblem::kIsFolder:
            return Kind::kIsFolder;
        case FileProblem::kOther:
            break;
    }
    return Kind::kOpenFailed;
}

// Opens a file and makes sure that it can hold every field before
// anyone reads or writes them.
std::unique_ptr<OpenFile> OpenSaveState(FileAccess &files, const std::string &file_name,
                                        FileOpenMode mode) {
    std::unique_ptr<OpenFile> file;
    FileStatus status;
    std::array<std::uint8_t, kArchiveSignatureLength> head_bytes{};
    std::span<std::uint8_t> head;
    try {
        file = files.Open(file_name, mode);
        status = file->Status();
        if (status.is_regular) {
            head = std::span(head_bytes)
                       .first(static_cast<std::size_t>(
                           std::min<std::uint64_t>(status.size, head_bytes.size())));
            file->ReadAt(0, head);
        }
    } catch (const FileAccessError &error) {
        Refuse(file ? Kind::kReadFailed : OpenFailureKind(error.problem()), file_name,
               error.what());
    }
    if (status.is_folder) {
        Refuse(Kind::kIsFolder, file_name);
    }
    if (!status.is_regular) {
        Refuse(Kind::kNotRegular, file_name);
    }
    if (const auto archive = DetectArchive(head)) {
        SaveStateProblem problem = Problem(Kind::kArchive, file_name);
        problem.archive_format = *archive;
        throw SaveStateError(problem);
    }
    if (status.size < static_cast<std::uint64_t>(kMinimumSaveStateSize)) {
        SaveStateProblem problem = Problem(Kind::kTooShort, file_name);
        problem.size = status.size;
        throw SaveStateError(problem);
    }
    return file;
}

// Little-endian whatever the host's byte order; a signed field's top bit
// is its sign.
int DecodeField(const SaveStateField &field, std::span<const std::uint8_t> bytes) {
    unsigned bits = 0;
    for (int i = field.width - 1; i >= 0; --i) {
        bits = bits << 8 | bytes[static_cast<std::size_t>(i)];
    }
    const unsigned sign = 1U << (8 * field.width - 1);
    return field.is_signed && (bits & sign) != 0
               ? static_cast<int>(bits) - static_cast<int>(2 * sign)
               : static_cast<int>(bits);
}

void EncodeField(const SaveStateField &field, int value, std::span<std::uint8_t> bytes) {
    // Two's complement: the low bits of the value, as the unsigned type has them.
    auto bits = static_cast<unsigned>(value);
    for (int i = 0; i < field.width; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
}

std::span<std::uint8_t> FieldBytes(std::array<std::uint8_t, kMaximumFieldWidth> &buffer,
                                   const SaveStateField &field) {
    return std::span(buffer).first(static_cast<std::size_t>(field.width));
}

}  // namespace

SaveStateError::SaveStateError(SaveStateProblem problem)
    : std::runtime_error("save state \"" + problem.file_name + "\" can't be used" +
                         (problem.system_reason.empty() ? "" : ": " + problem.system_reason)),
      problem_(std::move(problem)) {}

SaveStateValues ReadSaveStateFields(FileAccess &files, const std::string &file_name) {
    const auto file = OpenSaveState(files, file_name, FileOpenMode::kRead);
    SaveStateValues values{};
    try {
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const SaveStateField &field = kSaveStateFields[i];
            std::array<std::uint8_t, kMaximumFieldWidth> buffer{};
            const auto bytes = FieldBytes(buffer, field);
            file->ReadAt(static_cast<std::uint64_t>(field.Offset()), bytes);
            values[i] = DecodeField(field, bytes);
        }
        file->Close();
    } catch (const FileAccessError &error) {
        Refuse(Kind::kReadFailed, file_name, error.what());
    }
    return values;
}

void WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                          const SaveStateValues &values) {
    // Checked before the file is opened: a value that its field can't store
    // would otherwise be cut to its low bits.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SaveStateField &field = kSaveStateFields[i];
        if (values[i] < field.StoredMinimum() || values[i] > field.StoredMaximum()) {
            throw std::out_of_range("the value " + std::to_string(values[i]) +
                                    " does not fit the field " + std::string(field.name));
        }
    }
    const auto file = OpenSaveState(files, file_name, FileOpenMode::kReadWrite);
    try {
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const SaveStateField &field = kSaveStateFields[i];
            std::array<std::uint8_t, kMaximumFieldWidth> buffer{};
            const auto bytes = FieldBytes(buffer, field);
            EncodeField(field, values[i], bytes);
            file->WriteAt(static_cast<std::uint64_t>(field.Offset()), bytes);
        }
        file->Flush();
        file->Close();
    } catch (const FileAccessError &error) {
        Refuse(Kind::kWriteFailed, file_name, error.what());
    }
}

SaveStateValues ReadSaveStateFields(const std::string &file_name) {
    return ReadSaveStateFields(SystemFileAccess(), file_name);
}

void WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values) {
    WriteSaveStateFields(SystemFileAccess(), file_name, values);
}

}  // namespace korvane
