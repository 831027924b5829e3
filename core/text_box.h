// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace korvane {

// What the editor needs of a text box. Replacing the text raises the box's
// change notification at once, nested inside SetText, before it returns:
// the field rules rely on running again on the text they have just written.
class TextBox {
public:
    virtual ~TextBox() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string &text) = 0;
};

}  // namespace korvane
