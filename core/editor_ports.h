// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>

#include "editor_messages.h"

namespace korvane {

// The desktop as the editor commands see it. The windows implement these
// with the toolkit; the tests implement them with fakes.

// The Open-file dialog. Cancelling it keeps the name chosen before, as such
// dialogs do, so FileName() is empty only until a file is first chosen; what
// ShowOpen returns tells a cancel from a choice.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;

    virtual void SetDialogTitle(const std::string &title) = 0;
    // Descriptions and patterns, separated by "|": "Text files|*.txt|".
    virtual void SetFilter(const std::string &filter) = 0;
    // Load sets it false, so that cancelling returns normally instead of
    // failing. The editor never asks for the other behaviour, and the
    // adapters offer only this one.
    virtual void SetCancelError(bool cancel_error) = 0;
    // Modal; returns when the user has chosen a file (true) or cancelled
    // (false).
    virtual bool ShowOpen() = 0;
    virtual std::string FileName() const = 0;
    // A file chosen outside the dialog (on the command line, or dropped on
    // the window), which the dialog then holds as if the user had chosen
    // it there: it opens next in that file's folder.
    virtual void SetFileName(const std::string &file_name) = 0;
};

// Message box styles, as the editor uses them.
inline constexpr int kMessageWarning = 48;      // warning icon, one OK button
inline constexpr int kMessageInformation = 64;  // information icon, one OK button

// A modal message box, which words the message in the user's language.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;

    virtual void Show(const EditorMessage &message, int style, const std::string &title) = 0;
    // A modal question with a Yes and a No button; No is the default and
    // Escape answers it too, so that nothing is done without the user's
    // word. True for Yes.
    virtual bool Ask(const EditorMessage &question, const std::string &title) = 0;
};

class MenuItem {
public:
    virtual ~MenuItem() = default;

    virtual void SetEnabled(bool enabled) = 0;
};

// What the main window shows of the session beyond its boxes and menu.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // Whether a box holds a value other than the one that the file holds,
    // as far as the editor knows: unsaved edits.
    virtual void SetModified(bool modified) = 0;
    // A field's rule has just replaced what the user typed in the field's
    // box (the index in the field table's order): the box's new text is
    // told to a screen reader, which would otherwise speak only the key.
    virtual void FieldCorrected(std::size_t field) = 0;
};

}  // namespace korvane
