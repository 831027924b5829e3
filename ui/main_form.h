// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "command_runner.h"
#include "editor_session.h"
#include "editor_window_adapter.h"
#include "menu_item_adapter.h"
#include "save_state_field.h"
#include "text_box_adapter.h"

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
    void CreateControls();
    void CreateMenus();
    // The filter's two concerns: a box left, and a drop on a box.
    void FieldLeft(const QObject *edit, const QFocusEvent &event);
    bool TakeDropOnBox(QEvent *event);

    // The fields' text boxes, in the field table's order.
    std::array<FieldBox *, kFieldCount> field_edits_{};
    QAction *mnu_save_ = nullptr;

    std::unique_ptr<OpenFileDialog> own_dialog_;
    std::unique_ptr<MessageDialog> own_messages_;
    MessageDialog *messages_ = nullptr;
    std::array<std::unique_ptr<TextBoxAdapter>, kFieldCount> field_boxes_;
    std::unique_ptr<MenuItemAdapter> save_item_;
    std::unique_ptr<EditorWindowAdapter> window_;
    std::unique_ptr<EditorSession> session_;
    CommandRunner commands_{this};
};

}  // namespace korvane
