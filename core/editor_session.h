#pragma once

#include <array>
#include <string>

#include "editor_messages.h"
#include "editor_ports.h"
#include "file_access.h"
#include "save_state_field.h"
#include "text_box.h"

namespace korvane {

// What the main window gives the commands to work on.
struct EditorControls {
    TextBox &beans;
    TextBox &player1_hp;
    TextBox &player2_hp;
    MenuItem &save;
    OpenFileDialog &open_dialog;
    MessageDialog &messages;
    ProgramExit &program;

    // The text boxes in the field table's order.
    std::array<TextBox *, kSaveStateFields.size()> FieldBoxes() const {
        return {&beans, &player1_hp, &player2_hp};
    }
};

// The editor's commands and their small state. The values live in the three
// text boxes only. The session remembers one thing: the file that the last
// successful Load read, which is where Save writes. The Open dialog's name
// can't serve for that once a Load has failed, since it then names a file
// whose values were never shown.
class EditorSession {
public:
    EditorSession(const EditorControls &controls, FileAccess &files);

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

    EditorControls controls_;
    FileAccess &files_;
    // Empty until a Load has read a file; Save is enabled exactly when it
    // is not.
    std::string loaded_file_name_;
};

}  // namespace korvane
