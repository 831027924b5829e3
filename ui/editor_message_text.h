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

// The title of the main window and of its message boxes: the game's name,
// the same in every language.
QString EditorTitle();

}  // namespace korvane
