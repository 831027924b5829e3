#pragma once

#include "editor_ports.h"
#include "file_access.h"
#include "text_box.h"

namespace korvane {

inline constexpr const char *kEditorTitle = "Korvane - Quellmark";
inline constexpr const char *kOpenDialogTitle = "Open a Korvane - Quellmark .zs* file";
inline constexpr const char *kOpenDialogFilter = "ZSNES Save State (*.zs*)|*.zs*|";
inline constexpr const char *kNoFileMessage =
    "Please load a Korvane File or\r\nim gonna go Super Saiya-jin on your ass.";

// What the main window gives the commands to work on.
struct EditorControls {
    TextBox &beans;
    TextBox &player1_hp;
    TextBox &player2_hp;
    MenuItem &save;
    OpenFileDialog &open_dialog;
    MessageDialog &messages;
    ProgramExit &program;
};

// The editor's commands and their small state. Whether Save is enabled lives
// in the Save menu item, the current file name in the Open dialog and the
// values in the three text boxes, so the session keeps nothing of its own.
class EditorSession {
public:
    EditorSession(const EditorControls &controls, FileAccess &files);

    void WindowLoad();
    void Load();
    void Save();
    void Exit();

private:
    EditorControls controls_;
    FileAccess &files_;
};

}  // namespace korvane
