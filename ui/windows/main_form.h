// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "adapters/editor_window_adapter.h"
#include "adapters/message_dialog_adapter.h"
#include "adapters/open_file_dialog_adapter.h"
#include "adapters/text_box_adapter.h"
#include "editor_session.h"
#include "save_state_field.h"
#include "windows/command_runner.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QLabel;

namespace korvane {

class FieldBox;

// What the main window's commands reach beyond its widgets. Each one left
// out is the desktop's own: Qt's Open dialog and message box, and the
// system's files. Tests give fakes.
struct MainFormPorts {
    OpenFileDialog *open_dialog = nullptr;
    MessageDialog *messages = nullptr;
    FileAccess *files = nullptr;
};

// The editor's main window: a picture, the fields and the File and
// Help menus. It holds no logic of its own: each event runs one editor
// command or one field rule.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MainForm(const MainFormPorts &ports = MainFormPorts(), QWidget *parent = nullptr);
    ~MainForm() override;

    // Loads a save state named outside the Open dialog (on the command
    // line, or dropped on the window) as File > Load loads the one chosen;
    // the name as the core takes it (core_file_name.h). Like a command, it
    // does nothing while a command waits for its key or runs.
    void OpenFile(const std::string &file_name);
    // Tells the user, as Load does, that a named file does not exist, for a
    // name that can't be looked up at all; nothing is opened.
    void TellFileNotFound(const std::string &file_name);

protected:
    // One local file dropped anywhere on the window is opened; any other
    // drop is refused. The filter also sees the boxes lose the focus.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks nothing and saves nothing; an open About window stays.
    void closeEvent(QCloseEvent *event) override;

private:
    // Each returns what the adapters below are made on: the fields' boxes,
    // in the field table's order, and File > Save.
    std::array<FieldBox *, kFieldCount> CreateControls();
    QAction *CreateMenus();
    // The filter's two concerns: a box left, and a drop on a box.
    void FieldLeft(const QObject *edit, const QFocusEvent &event);
    bool TakeDropOnBox(QEvent *event);

    // Made in this order, each on those before it: the widgets first.
    std::array<FieldBox *, kFieldCount> field_edits_;
    QAction *mnu_save_;
    // The desktop's own Open dialog and message box, where the ports give
    // none.
    OpenFileDialogAdapter own_dialog_{this};
    MessageDialogAdapter own_messages_{this};
    MessageDialog &messages_;
    std::array<TextBoxAdapter, kFieldCount> field_boxes_;
    EditorWindowAdapter window_;
    EditorSession session_;
    CommandRunner commands_{this};
};

}  // namespace korvane
