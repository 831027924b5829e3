// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "save_state_io.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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

[[noreturn]] void Refuse(Kind kind, const std::string &file_name) {
    throw SaveStateError(Problem(kind, file_name));
}

// The system's reason goes with the problem, in its words and as its code.
[[noreturn]] void Refuse(Kind kind, const std::string &file_name, const FileAccessError &error) {
    SaveStateProblem problem = Problem(kind, file_name);
    problem.system_reason = error.what();
    problem.system_code = error.code();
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

struct OpenedSaveState {
    std::unique_ptr<OpenFile> file;
    FileStatus status;
    bool has_header = false;
};

// Reads the bytes of `file` (`size` bytes long) from `offset` into `buffer`,
// as many as fit and as far as the file reaches.
std::span<std::uint8_t> ReadUpTo(OpenFile &file, std::uint64_t size, std::uint64_t offset,
                                 std::span<std::uint8_t> buffer) {
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, buffer.size()));
    const auto bytes = buffer.first(length);
    file.ReadAt(offset, bytes);
    return bytes;
}

// Opens a file and makes sure that it can hold every field before
// anyone reads or writes them. Only a file that does not begin with the
// emulator's header is looked at near its end, for a zip's end record.
OpenedSaveState OpenSaveState(FileAccess &files, const std::string &file_name, FileOpenMode mode) {
    // A NUL ends the name for the system, which would open another file.
    if (file_name.find('\0') != std::string::npos) {
        Refuse(Kind::kNulInName, file_name);
    }
    OpenedSaveState opened;
    FileStatus &status = opened.status;
    std::array<std::uint8_t, kArchiveHeadLength> head_bytes{};
    std::vector<std::uint8_t> tail_bytes;
    std::span<std::uint8_t> head;
    std::span<std::uint8_t> tail;
    try {
        opened.file = files.Open(file_name, mode);
        status = opened.file->Status();
        if (status.is_regular) {
            head = ReadUpTo(*opened.file, status.size, 0, head_bytes);
            opened.has_header = BeginsWithSaveStateHeader(head);
            if (!opened.has_header) {
                tail_bytes.resize(static_cast<std::size_t>(
                    std::min<std::uint64_t>(status.size, kArchiveTailLength)));
                tail = ReadUpTo(*opened.file, status.size, status.size - tail_bytes.size(),
                                tail_bytes);
            }
        }
    } catch (const FileAccessError &error) {
        Refuse(opened.file ? Kind::kReadFailed : OpenFailureKind(error.problem()), file_name,
               error);
    }
    if (status.is_folder) {
        Refuse(Kind::kIsFolder, file_name);
    }
    if (!status.is_regular) {
        Refuse(Kind::kNotRegular, file_name);
    }
    if (const auto archive = DetectArchive(head, tail)) {
        SaveStateProblem problem = Problem(Kind::kArchive, file_name);
        problem.archive_format = *archive;
        throw SaveStateError(problem);
    }
    if (status.size < static_cast<std::uint64_t>(kMinimumSaveStateSize)) {
        SaveStateProblem problem = Problem(Kind::kTooShort, file_name);
        problem.size = status.size;
        throw SaveStateError(problem);
    }
    return opened;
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

SaveStateValues ReadFields(OpenFile &file) {
    SaveStateValues values{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SaveStateField &field = kSaveStateFields[i];
        std::array<std::uint8_t, kMaximumFieldWidth> buffer{};
        const auto bytes = FieldBytes(buffer, field);
        file.ReadAt(static_cast<std::uint64_t>(field.Offset()), bytes);
        values[i] = DecodeField(field, bytes);
    }
    return values;
}

// The values are checked before the file is opened: a value that its field
// can't store would otherwise be cut to its low bits.
void CheckStorable(const SaveStateValues &values) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SaveStateField &field = kSaveStateFields[i];
        if (values[i] < field.StoredMinimum() || values[i] > field.StoredMaximum()) {
            throw std::out_of_range("the value " + std::to_string(values[i]) +
                                    " does not fit the field " + std::string(field.name));
        }
    }
}

// The fields as the file holds them after a failed write: read through the
// open file, or where that is closed already (a failed close), through the
// name again, but only from the same file.
SaveStateVersion ReadBack(FileAccess &files, const std::string &file_name,
                          const OpenedSaveState &opened) {
    SaveStateVersion left{opened.status.identity, {}, false, opened.has_header};
    try {
        left.values = ReadFields(*opened.file);
        left.values_known = true;
        return left;
    } catch (const FileAccessError &) {
    }
    try {
        const std::unique_ptr<OpenFile> again = files.Open(file_name, FileOpenMode::kRead);
        const FileStatus status = again->Status();
        if (status.is_regular && status.identity == left.file &&
            status.size >= static_cast<std::uint64_t>(kMinimumSaveStateSize)) {
            left.values = ReadFields(*again);
            left.values_known = true;
        }
        again->Close();
    } catch (const FileAccessError &) {
        left.values_known = false;
    }
    return left;
}

// `before` holds what the fields held just before the write.
void WriteFields(FileAccess &files, OpenedSaveState &opened, const std::string &file_name,
                 const SaveStateValues &values, const SaveStateValues &before) {
    OpenFile &file = *opened.file;
    SaveStateProblem problem = Problem(Kind::kWriteFailed, file_name);
    try {
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const SaveStateField &field = kSaveStateFields[i];
            std::array<std::uint8_t, kMaximumFieldWidth> buffer{};
            const auto bytes = FieldBytes(buffer, field);
            EncodeField(field, values[i], bytes);
            file.WriteAt(static_cast<std::uint64_t>(field.Offset()), bytes);
        }
        // Another program that cut the file short while the bytes went in
        // has had it grown back by them, with zeros: never a success.
        if (file.Status().size != opened.status.size) {
            problem.kind = Kind::kCutWhileSaving;
        } else {
            file.Flush();
            file.Close();
            return;
        }
    } catch (const FileAccessError &error) {
        problem.system_reason = error.what();
        problem.system_code = error.code();
    }
    // Some fields may hold the new values and some the old: the user is
    // told which, and the next Save expects what the file holds.
    problem.left = ReadBack(files, file_name, opened);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const bool holds_new = problem.left.values_known && problem.left.values[i] == values[i];
        problem.fields[i] = holds_new && values[i] == before[i] ? FieldWrite::kUnchanged
                            : holds_new                         ? FieldWrite::kSaved
                                                                : FieldWrite::kNotSaved;
    }
    throw SaveStateError(problem);
}

SaveStateValues ReadFieldsOf(const OpenedSaveState &opened, const std::string &file_name) {
    try {
        return ReadFields(*opened.file);
    } catch (const FileAccessError &error) {
        Refuse(Kind::kReadFailed, file_name, error);
    }
}

}  // namespace

SaveStateError::SaveStateError(SaveStateProblem problem)
    : std::runtime_error("save state \"" + problem.file_name + "\" can't be used" +
                         (problem.system_reason.empty() ? "" : ": " + problem.system_reason)),
      problem_(std::move(problem)) {}

SaveStateContents ReadSaveState(FileAccess &files, const std::string &file_name) {
    const OpenedSaveState opened = OpenSaveState(files, file_name, FileOpenMode::kRead);
    SaveStateContents contents;
    contents.has_header = opened.has_header;
    contents.file = opened.status.identity;
    try {
        contents.values = ReadFields(*opened.file);
        opened.file->Close();
    } catch (const FileAccessError &error) {
        Refuse(Kind::kReadFailed, file_name, error);
    }
    return contents;
}

SaveStateValues ReadSaveStateFields(FileAccess &files, const std::string &file_name) {
    return ReadSaveState(files, file_name).values;
}

FileIdentity WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                                  const SaveStateValues &values) {
    CheckStorable(values);
    OpenedSaveState opened = OpenSaveState(files, file_name, FileOpenMode::kReadWrite);
    WriteFields(files, opened, file_name, values, ReadFieldsOf(opened, file_name));
    return opened.status.identity;
}

SaveOutcome WriteSaveStateFieldsOver(FileAccess &files, const std::string &file_name,
                                     const SaveStateValues &values,
                                     const SaveStateVersion &expected) {
    CheckStorable(values);
    OpenedSaveState opened = OpenSaveState(files, file_name, FileOpenMode::kReadWrite);
    SaveOutcome outcome;
    outcome.file = opened.status.identity;
    // Another file's fields too: a question about it must be about all of
    // it, so that the answer can be checked against what it was about.
    outcome.found = {opened.status.identity, ReadFieldsOf(opened, file_name), true,
                     opened.has_header};
    if (opened.status.identity != expected.file) {
        outcome.check = SaveCheck::kOtherFile;
    } else if (opened.has_header != expected.has_header ||
               (expected.values_known && outcome.found.values != expected.values)) {
        // A file rewritten into something else may hold the same bytes at
        // the fields, but not the same beginning.
        outcome.check = SaveCheck::kChanged;
    }
    if (outcome.check != SaveCheck::kAsExpected) {
        try {
            opened.file->Close();
        } catch (const FileAccessError &error) {
            Refuse(Kind::kReadFailed, file_name, error);
        }
        return outcome;
    }
    WriteFields(files, opened, file_name, values, outcome.found.values);
    return outcome;
}

SaveStateValues ReadSaveStateFields(const std::string &file_name) {
    return ReadSaveStateFields(SystemFileAccess(), file_name);
}

FileIdentity WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values) {
    return WriteSaveStateFields(SystemFileAccess(), file_name, values);
}

}  // namespace korvane
