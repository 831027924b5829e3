// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The Open dialog on Windows: the system's common Open dialog, called
// directly, so that no QFileDialog touches the registry (see the header).

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <vector>

#include "adapters/core_file_name.h"
#include "adapters/open_file_dialog_adapter.h"

namespace korvane {

OpenFileDialogAdapter::~OpenFileDialogAdapter() = default;

std::optional<std::string> OpenFileDialogAdapter::AskForSaveState() {
    // The system's list of filters: each description and its patterns, ended
    // by a NUL each, and the list by one more.
    std::wstring filter = Filter().toStdWString();
    filter += L'\0';
    filter += QString::fromLatin1(kSaveStatePatterns).toStdWString();
    filter += L'\0';
    filter += L'\0';
    const std::wstring title = Title().toStdWString();
    // Room for the longest path that Windows takes.
    std::vector<wchar_t> name(32768, L'\0');
    std::wstring folder;
    if (!file_name_.empty()) {
        const QFileInfo chosen(FromCoreFileName(file_name_));
        const std::wstring file = chosen.fileName().toStdWString();
        std::copy_n(file.begin(), std::min(file.size(), name.size() - 1), name.begin());
        folder = QDir::toNativeSeparators(chosen.absolutePath()).toStdWString();
    }

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner =
        owner_ != nullptr ? reinterpret_cast<HWND>(owner_->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    // An existing file; the program's working folder stays as it is, and
    // the state is not added to the system's recent documents.
    dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                   OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    // A cancel (or a failure of the dialog itself) keeps the name chosen
    // before.
    if (!GetOpenFileNameW(&dialog)) {
        return std::nullopt;
    }
    file_name_ = ToCoreFileName(QString::fromWCharArray(name.data()));
    return file_name_;
}

}  // namespace korvane
