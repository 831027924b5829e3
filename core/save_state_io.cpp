#include "save_state_io.h"

#include <algorithm>
#include <array>
#include <memory>

#include "archive_signature.h"
#include "os_file_access.h"

namespace korvane {
namespace {

// Every message of the editor separates its lines with CR LF.
constexpr const char *kNewLine = "\r\n";
constexpr const char *kNothingSaved = "\r\nNothing was saved.";

std::string Quoted(const std::string &file_name) {
    return "\"" + file_name + "\"";
}

std::string NotAFolder(const std::string &file_name) {
    return Quoted(file_name) + " is a folder, not a save state.";
}

std::string DescribeOpenFailure(const std::string &file_name, const FileAccessError &error,
                                FileOpenMode mode) {
    const std::string file = "The file " + Quoted(file_name);
    switch (error.problem()) {
        case FileProblem::kNotFound:
            return file + " does not exist.";
        case FileProblem::kIsFolder:
            return NotAFolder(file_name);
        case FileProblem::kAccessDenied:
            return mode == FileOpenMode::kRead
                       ? file + " can't be read: you don't have permission to open it."
                       : file +
                             " can't be written: it is read-only, or you don't have "
                             "permission to change it.";
        case FileProblem::kOther:
            break;
    }
    return file + " can't be opened: " + error.what() + ".";
}

// Opens a file and makes sure that it can hold the three fields before
// anyone reads or writes them. `outcome` ends every message of a refusal.
std::unique_ptr<OpenFile> OpenSaveState(FileAccess &files, const std::string &file_name,
                                        FileOpenMode mode, const std::string &outcome) {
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
        if (!file) {
            throw SaveStateError(DescribeOpenFailure(file_name, error, mode) + outcome);
        }
        throw SaveStateError("The file " + Quoted(file_name) +
                             " could not be read: " + error.what() + "." + outcome);
    }
    if (status.is_folder) {
        throw SaveStateError(NotAFolder(file_name) + outcome);
    }
    if (!status.is_regular) {
        throw SaveStateError(Quoted(file_name) +
                             " is not a regular file, so it can't be a save state." + outcome);
    }
    if (const auto archive = DetectArchive(head)) {
        throw SaveStateError("The file " + Quoted(file_name) + " is a " + std::string(*archive) +
                             " compressed archive, not a save state." + kNewLine +
                             "Unpack it first, then load the save state inside it." + outcome);
    }
    if (status.size < static_cast<std::uint64_t>(kMinimumSaveStateSize)) {
        throw SaveStateError(
            "The file " + Quoted(file_name) + " is too short to be a save state:" + kNewLine +
            "it is " + std::to_string(status.size) + " bytes long, and a save state is " +
            "at least " + std::to_string(kMinimumSaveStateSize) + " bytes long." + outcome);
    }
    return file;
}

// Field bytes are little-endian whatever the host's byte order.
std::int16_t DecodeWord(const std::array<std::uint8_t, 2> &bytes) {
    return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

std::array<std::uint8_t, 2> EncodeWord(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
}

}  // namespace

SaveStateValues ReadSaveStateFields(FileAccess &files, const std::string &file_name) {
    const auto file = OpenSaveState(files, file_name, FileOpenMode::kRead, "");
    SaveStateValues values;
    try {
        std::array<std::uint8_t, 1> beans{};
        std::array<std::uint8_t, 2> player1{};
        std::array<std::uint8_t, 2> player2{};
        file->ReadAt(kBeans.Offset(), beans);
        file->ReadAt(kPlayer1HP.Offset(), player1);
        file->ReadAt(kPlayer2HP.Offset(), player2);
        file->Close();
        values.beans = beans[0];
        values.player1_hp = DecodeWord(player1);
        values.player2_hp = DecodeWord(player2);
    } catch (const FileAccessError &error) {
        throw SaveStateError("The file " + Quoted(file_name) +
                             " could not be read: " + error.what() + ".");
    }
    return values;
}

void WriteSaveStateFields(FileAccess &files, const std::string &file_name,
                          const SaveStateValues &values) {
    const auto file = OpenSaveState(files, file_name, FileOpenMode::kReadWrite, kNothingSaved);
    try {
        const std::array<std::uint8_t, 1> beans{values.beans};
        file->WriteAt(kBeans.Offset(), beans);
        file->WriteAt(kPlayer1HP.Offset(), EncodeWord(values.player1_hp));
        file->WriteAt(kPlayer2HP.Offset(), EncodeWord(values.player2_hp));
        file->Flush();
        file->Close();
    } catch (const FileAccessError &error) {
        throw SaveStateError("Saving into the file " + Quoted(file_name) +
                             " failed: " + error.what() + "." + kNewLine +
                             "The file may not hold the new values.");
    }
}

SaveStateValues ReadSaveStateFields(const std::string &file_name) {
    return ReadSaveStateFields(SystemFileAccess(), file_name);
}

void WriteSaveStateFields(const std::string &file_name, const SaveStateValues &values) {
    WriteSaveStateFields(SystemFileAccess(), file_name, values);
}

}  // namespace korvane
