#pragma once

#include <QAction>
#include <QLineEdit>

#include "editor_ports.h"
#include "text_box.h"

namespace korvane {

// The editor's text box on a QLineEdit. QLineEdit emits textChanged inside
// setText, also when the program sets the text, which is the nested change
// notification that the field rules rely on.
class LineEditTextBox final : public TextBox {
public:
    explicit LineEditTextBox(QLineEdit *edit) : edit_(edit) {}

    std::string Text() const override;
    void SetText(const std::string &text) override;

private:
    QLineEdit *edit_;
};

class ActionMenuItem final : public MenuItem {
public:
    explicit ActionMenuItem(QAction *action) : action_(action) {}

    void SetEnabled(bool enabled) override { action_->setEnabled(enabled); }

private:
    QAction *action_;
};

// Leaves the event loop, which closes every window of the program.
class ApplicationExit final : public ProgramExit {
public:
    void EndProgram() override;
};

}  // namespace korvane
