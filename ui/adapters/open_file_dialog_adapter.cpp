// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/open_file_dialog_adapter.h"

#include <QCoreApplication>

namespace korvane {

QString OpenFileDialogAdapter::Title() {
    //: The Open dialog's title: the game's name stays as it is, and a title
    //: begins with its words, not with the pattern.
    return QCoreApplication::translate("korvane::OpenFileDialog",
                                       "Open a Korvane - Quellmark .zs* file");
}

QString OpenFileDialogAdapter::Filter() {
    //: The patterns in parentheses stay as they are.
    return QCoreApplication::translate("korvane::OpenFileDialog", "ZSNES Save State (*.zs*)");
}

}  // namespace korvane
