// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

#include "text_box.h"

namespace korvane {

// The editor's text box on a QLineEdit. QLineEdit emits textChanged inside
// setText, also when the program sets the text, which is the nested change
// notification that the field rules rely on.
class TextBoxAdapter final : public TextBox {
public:
    explicit TextBoxAdapter(QLineEdit *edit) : edit_(edit) {}

    std::string Text() const override { return edit_->text().toStdString(); }
    void SetText(const std::string &text) override {
        edit_->setText(QString::fromStdString(text));
    }

private:
    QLineEdit *edit_;
};

}  // namespace korvane
