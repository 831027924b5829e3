// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace korvane {

// Has a screen reader say TEXT, as a remark of SOURCE's, without moving the
// focus: on Qt 6.8 and later as an announcement; before, where a program
// has no way to have a text spoken, as a notification that shows with the
// text as its name (a hidden child of SOURCE that draws nothing and takes
// no input). The same text said twice is heard twice.
void SayToScreenReader(QWidget *source, const QString &text);

// Hides SOURCE's notification, where one shows, so that it is not left
// for the screen reader to find once SOURCE is done with it.
void HideSpokenNotice(QWidget *source);

}  // namespace korvane
