// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace korvane {

// Has a screen reader say TEXT as a remark of WINDOW's once WINDOW is the
// active window (at once if it is) and the key that got there is up: a
// window that a dialog has just left is spoken anew on its activation, and
// a key is echoed, either of which would cut off a remark said before.
void SayOnceActive(QWidget *window, const QString &text);

}  // namespace korvane
