// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "editor_session.h"
#include "menu_item_adapter.h"
#include "program_exit_adapter.h"
#include "save_state_field.h"
#include "text_box_adapter.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;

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
    // line, or dropped on the window) as File > Load loads the one chosen.
    void OpenFile(const QString &file_name);

protected:
    // One local file dropped anywhere on the window is opened; any other
    // drop is refused.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks nothing and saves nothing; an open About window stays.
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    // A field's rule after its box's text changed to TYPED; a screen reader
    // hears the text that the rule put in its place.
    void ApplyRuleAndSpeak(std::size_t field, const QString &typed);

    QWidget *picture1_ = nullptr;
    // The fields' text boxes, in the field table's order.
    std::array<FieldBox *, kFieldCount> field_edits_{};
    QAction *mnu_save_ = nullptr;

    std::unique_ptr<OpenFileDialog> own_dialog_;
    std::unique_ptr<MessageDialog> own_messages_;
    std::array<std::unique_ptr<TextBoxAdapter>, kFieldCount> field_boxes_;
    std::unique_ptr<MenuItemAdapter> save_item_;
    ProgramExitAdapter program_;
    std::unique_ptr<EditorSession> session_;
};

}  // namespace korvane
