#pragma once

#include <QMainWindow>
#include <memory>

#include "editor_session.h"
#include "widget_adapters.h"

class QAction;
class QLabel;
class QLineEdit;

namespace korvane {

// The editor's main window: a picture, the three fields and the File and
// Help menus. It holds no logic of its own: each event runs one editor
// command or one field rule.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // The window on the desktop's own Open dialog, message box and files.
    explicit MainForm(QWidget *parent = nullptr);
    // The window on the given dialog, message box and files (for tests).
    MainForm(OpenFileDialog &open_dialog, MessageDialog &messages, FileAccess &files,
             QWidget *parent = nullptr);
    ~MainForm() override;

private:
    // Without a dialog and message box, the window makes its own on Qt's.
    MainForm(OpenFileDialog *open_dialog, MessageDialog *messages, FileAccess &files,
             QWidget *parent);

    void CreateControls();
    void CreateMenus();

    QWidget *picture1_ = nullptr;
    QLineEdit *txt_player1_hp_ = nullptr;
    QLineEdit *txt_player2_hp_ = nullptr;
    QLineEdit *txt_beans_ = nullptr;
    QAction *mnu_save_ = nullptr;

    std::unique_ptr<OpenFileDialog> own_dialog_;
    std::unique_ptr<MessageDialog> own_messages_;
    std::unique_ptr<LineEditTextBox> beans_box_;
    std::unique_ptr<LineEditTextBox> player1_box_;
    std::unique_ptr<LineEditTextBox> player2_box_;
    std::unique_ptr<ActionMenuItem> save_item_;
    ApplicationExit program_;
    std::unique_ptr<EditorSession> session_;
};

}  // namespace korvane
