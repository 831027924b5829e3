// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "editor_messages.h"

namespace korvane {

// A message of the editor in the user's language (English where the
// language has no translation), one line after another. Names are shown as
// given, a NUL as the sign for it.
QString EditorMessageText(const EditorMessage &message);
// The same with the file's name shown as `shown_name` (a long one cut short
// to fit the screen, say).
QString EditorMessageText(const EditorMessage &message, const QString &shown_name);

// The message's file name as the messages show it.
QString ShownFileName(const EditorMessage &message);

// The title of the main window and of its message boxes: the game's name,
// the same in every language.
QString EditorTitle();

}  // namespace korvane
