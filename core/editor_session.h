// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "editor_messages.h"
#include "editor_ports.h"
#include "file_access.h"
#include "save_state_field.h"
#include "save_state_io.h"
#include "text_box.h"

namespace korvane {

// What the main window gives the commands to work on: its text boxes, one
// per field in the field table's order, the window itself, and the
// desktop's dialogs.
struct EditorPorts {
    std::array<std::reference_wrapper<TextBox>, kFieldCount> fields;
    OpenFileDialog &open_dialog;
    MessageDialog &messages;
    EditorWindow &window;
};

// The editor's commands and their small state. The values live in the text
// boxes. The session remembers the file that the last successful Load read,
// which is where Save writes (the Open dialog's name can't serve for that
// once a Load has failed, since it then names a file whose values were never
// shown), and the values that file holds as far as the editor knows, so
// that the window can tell unsaved edits.
//
// Each command runs to its end before another can start. A command's
// dialogs run the window's events, and whatever reaches the session from
// them is refused while a command runs: a Load inside a Save's question
// would change the file that Save writes into.
class EditorSession {
public:
    EditorSession(const EditorPorts &ports, FileAccess &files);

    // Each returns false, having done nothing, while another command runs.
    bool Load();
    bool Save();
    // Loads a file named outside the Open dialog, as Load loads the one
    // chosen in it: the same checks, questions and messages, and Save then
    // writes there.
    bool Open(const std::string &file_name);

    // A field's box changed its text (the index in the field table's order):
    // runs the field's rule, then tells the window what changed.
    void FieldTextChanged(std::size_t field);
    // The keyboard focus left a field's box: once a file is loaded, the box
    // shows the decimal text of the value that Save would write ("1.000"
    // becomes "1", "1.5" becomes "2"), so that what the user sees is what
    // the file gets.
    void FieldLeft(std::size_t field);

private:
    void LoadNamed(const std::string &file_name);
    void SaveInto(const std::string &file_name);
    // The value that Save would write for a field's text; none for a text
    // that its field can't store, which the rules keep from happening.
    std::optional<int> FieldValue(std::size_t field) const;
    void ShowValueOf(std::size_t field);
    void UpdateModified();

    EditorPorts ports_;
    FileAccess &files_;
    // Empty until a Load has read a file; Save is enabled exactly when it
    // is not.
    std::string loaded_file_name_;
    // The loaded file and what it holds: as Load read it, then as each Save
    // wrote or, after a failed one, as read back. A Save into another file,
    // into one that begins otherwise, or over values that another program
    // wrote, asks first.
    SaveStateVersion loaded_;
    // After a Save that failed once it had begun to write: whatever the
    // fields read back as, none of it is known to have reached the disk,
    // so the window keeps its unsaved marker until a Load or Save succeeds.
    bool unconfirmed_ = false;
    // While Load shows a file's values: a rule that replaces one ("0" hit
    // points shown as "1") corrects the file, not the user.
    bool showing_file_ = false;
    // From a command's start to its end.
    bool command_running_ = false;
};

}  // namespace korvane
