// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QMenu;
class QMenuBar;

namespace korvane {

// Makes a screen reader follow the keyboard through the menus of BAR: each
// menu is named after its entry in the bar, and the highlighted entry of an
// open menu is the object that has the focus, also once the bar has gone on
// to the next menu (Left, Right), where Qt hands the focus back to the
// window's own focus widget after the new menu has opened. Reaching another
// menu, the reader also says which: "Help menu".
void KeepMenusSpoken(QMenuBar *bar);

// TEXT, a menu's or an entry's, as a screen reader should say it: without
// the access key's mark, "&File" as "File" and "ファイル(&F)" as "ファイル".
QString WithoutAccessKey(const QString &text);

// What the reader is told on reaching MENU, in the user's language: "File
// menu".
QString MenuReachedSentence(const QMenu &menu);

}  // namespace korvane
