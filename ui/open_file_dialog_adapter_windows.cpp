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

#include "core_file_name.h"
#include "open_file_dialog_adapter.h"

namespace korvane {
namespace {

// "Text (*.txt)|*.txt|" -> L"Text (*.txt)\0*.txt\0\0", the system's form.
std::wstring SystemFilter(const std::string &filter) {
    std::wstring pairs = QString::fromStdString(filter).toStdWString();
    for (wchar_t &c : pairs) {
        if (c == L'|') {
            c = L'\0';
        }
    }
    if (pairs.empty() || pairs.back() != L'\0') {
        pairs.push_back(L'\0');
    }
    pairs.push_back(L'\0');
    return pairs;
}

}  // namespace

OpenFileDialogAdapter::~OpenFileDialogAdapter() = default;

bool OpenFileDialogAdapter::ShowOpen() {
    const std::wstring filter = SystemFilter(filter_);
    const std::wstring title = title_.toStdWString();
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
        return false;
    }
    file_name_ = ToCoreFileName(QString::fromWCharArray(name.data()));
    return true;
}

}  // namespace korvane
