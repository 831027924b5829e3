// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "editor_messages.h"

namespace korvane {

// The desktop as the editor commands see it. The windows implement these
// with the toolkit; the tests implement them with fakes.

// The Open dialog, which asks the user for a save state. It remembers the
// file chosen last, in it or outside it, and opens next in that file's
// folder with it selected, as such dialogs do.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;

    // Modal: the name of the file that the user chose, or none for a cancel.
    virtual std::optional<std::string> AskForSaveState() = 0;
    // A file chosen outside the dialog (on the command line, or dropped on
    // the window), which the dialog then holds as if the user had chosen
    // it there.
    virtual void StartFrom(const std::string &file_name) = 0;
};

// Modal message boxes, which word the message in the user's language and
// show it with the icon of what it is.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;

    // A problem or a notice, with one OK button.
    virtual void Show(const EditorMessage &message) = 0;
    // A question with a Yes and a No button; No is the default and Escape
    // answers it too, so that nothing is done without the user's word.
    // True for Yes.
    virtual bool Ask(const EditorMessage &question) = 0;
};

// What the main window shows of the session beyond its boxes.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // Whether File > Save can be chosen, by mouse or by access key.
    virtual void SetSaveEnabled(bool enabled) = 0;
    // Whether a box holds a value other than the one that the file holds,
    // as far as the editor knows: unsaved edits.
    virtual void SetModified(bool modified) = 0;
    // A field's rule has just replaced what the user typed in the field's
    // box (the index in the field table's order): the box's new text is
    // told to a screen reader, which would otherwise speak only the key.
    virtual void FieldCorrected(std::size_t field) = 0;
    // A Load has shown the values of FILE_NAME, or a Save has written the
    // values shown: a sighted user sees the marker go, a screen reader's
    // user is told.
    virtual void Loaded(const std::string &file_name) = 0;
    virtual void Saved() = 0;
};

}  // namespace korvane
