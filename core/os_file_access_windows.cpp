// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <string>
#include <string_view>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "os_file_access.h"
#include "refused_file.h"
#include "windows_device_name.h"

namespace korvane {
namespace {

FileProblem ProblemOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return FileProblem::kNotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return FileProblem::kAccessDenied;
        default:
            return FileProblem::kOther;
    }
}

// The common errors as the portable conditions name them, which the editor
// words itself; the others keep only the system's words.
std::error_code CodeOf(DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_SECTOR_NOT_FOUND:
            return std::make_error_code(std::errc::io_error);
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_ACCESS_DENIED:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_FILE_TOO_LARGE:
            return std::make_error_code(std::errc::file_too_large);
        case ERROR_OPERATION_ABORTED:
            return std::make_error_code(std::errc::interrupted);
        default:
            return {};
    }
}

std::string Narrow(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = ::WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          length, nullptr, nullptr);
    return utf8;
}

// The system's reason in the user's language, as UTF-8 like every text the
// core hands on: fetched as UTF-16, since the ANSI form comes in the old
// local code page.
std::string Describe(DWORD error) {
    wchar_t *text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                             FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    // The message adds its own full stop: the reason's own, ASCII or
    // ideographic (Japanese, Chinese), goes with the line break and spaces
    // after it.
    constexpr std::wstring_view kEnding = L" \t\r\n.\u3002";
    std::wstring_view reason(text, length > 0 ? length : 0);
    while (!reason.empty() && kEnding.find(reason.back()) != std::wstring_view::npos) {
        reason.remove_suffix(1);
    }
    std::string description = !reason.empty() ? Narrow(reason) : "error " + std::to_string(error);
    ::LocalFree(text);
    return description;
}

[[noreturn]] void ThrowLastError() {
    const DWORD error = ::GetLastError();
    throw FileAccessError(ProblemOf(error), Describe(error), CodeOf(error));
}

std::wstring Widen(const std::string &utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                             static_cast<int>(utf8.size()), nullptr, 0);
    if (length <= 0) {
        throw FileAccessError(FileProblem::kNotFound, "the name is not valid UTF-8");
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          length);
    return wide;
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    overlapped.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return overlapped;
}

class WindowsOpenFile final : public OpenFile {
public:
    explicit WindowsOpenFile(HANDLE handle) : handle_(handle) {}
    ~WindowsOpenFile() override {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    WindowsOpenFile(const WindowsOpenFile &) = delete;
    WindowsOpenFile &operator=(const WindowsOpenFile &) = delete;

    FileStatus Status() override {
        FileStatus status;
        status.is_regular = ::GetFileType(handle_) == FILE_TYPE_DISK;
        if (status.is_regular) {
            LARGE_INTEGER size{};
            if (!::GetFileSizeEx(handle_, &size)) {
                ThrowLastError();
            }
            status.size = static_cast<std::uint64_t>(size.QuadPart);
            BY_HANDLE_FILE_INFORMATION information{};
            if (!::GetFileInformationByHandle(handle_, &information)) {
                ThrowLastError();
            }
            status.identity = {
                information.dwVolumeSerialNumber,
                std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
        }
        return status;
    }

    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        OVERLAPPED overlapped = At(offset);
        DWORD done = 0;
        if (!::ReadFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &done,
                        &overlapped)) {
            ThrowLastError();
        }
        if (done != bytes.size()) {
            throw FileAccessError(FileProblem::kOther, "the file ended early");
        }
    }

    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        OVERLAPPED overlapped = At(offset);
        DWORD done = 0;
        if (!::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &done,
                         &overlapped)) {
            ThrowLastError();
        }
        if (done != bytes.size()) {
            throw FileAccessError(FileProblem::kOther, "the disk took only part of the write");
        }
    }

    void Flush() override {
        if (!::FlushFileBuffers(handle_)) {
            ThrowLastError();
        }
    }

    void Close() override {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(handle)) {
            ThrowLastError();
        }
    }

private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<OpenFile> OsFileAccess::Open(const std::string &name, FileOpenMode mode) {
    if (NamesWindowsDevice(name)) {
        // A reserved device name (CON, PRN, LPT1.zs1, ...) is never opened:
        // opening it would reach a console or a printer, or fail with a
        // reason that says nothing of devices. It is simply no regular file.
        return std::make_unique<RefusedFile>(FileStatus{}, "it names a device, not a file");
    }
    const std::wstring wide = Widen(name);
    // CreateFile refuses a folder with "access denied"; tell it apart first.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw FileAccessError(FileProblem::kIsFolder, "it is a folder");
    }
    const DWORD access = mode == FileOpenMode::kRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    // OPEN_EXISTING never creates a file and never truncates one. The
    // emulator may hold the save state open, so sharing is allowed.
    const HANDLE handle = ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    return std::make_unique<WindowsOpenFile>(handle);
}

}  // namespace korvane
