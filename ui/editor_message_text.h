// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "editor_messages.h"

namespace korvane {

// A message of the editor in the user's language (English where the
// language has no translation), its lines separated by CR LF as every text
// of the editor is. Names are shown as given, a NUL as the sign for it.
QString EditorMessageText(const EditorMessage &message);

// The Open dialog's title and filter, and the editor's title, translated by
// their English texts (the game's name stays as it is).
QString FixedText(const std::string &english);

}  // namespace korvane
