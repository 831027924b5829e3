// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <string>

#include "editor_messages.h"
#include "editor_ports.h"
#include "file_access.h"
#include "save_state_field.h"
#include "text_box.h"

namespace korvane {

// What the main window gives the commands to work on: its text boxes, one
// per field in the field table's order, its Save menu item, and the
// desktop's dialogs and program.
struct EditorPorts {
    std::array<std::reference_wrapper<TextBox>, kFieldCount> fields;
    MenuItem &save;
    OpenFileDialog &open_dialog;
    MessageDialog &messages;
    ProgramExit &program;
};

// The editor's commands and their small state. The values live in the text
// boxes only. The session remembers one thing: the file that the last
// successful Load read, which is where Save writes. The Open dialog's name
// can't serve for that once a Load has failed, since it then names a file
// whose values were never shown.
class EditorSession {
public:
    EditorSession(const EditorPorts &ports, FileAccess &files);

    void WindowLoad();
    void Load();
    void Save();
    void Exit();
    // Loads a file named outside the Open dialog, as Load loads the one
    // chosen in it: the same checks and messages, and Save then writes
    // there.
    void Open(const std::string &file_name);

private:
    void LoadNamed(const std::string &file_name);

    EditorPorts ports_;
    FileAccess &files_;
    // Empty until a Load has read a file; Save is enabled exactly when it
    // is not.
    std::string loaded_file_name_;
};

}  // namespace korvane
