// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace korvane {

// A dialog of WINDOW's has closed: once WINDOW is the active window again
// (at once if it is), a screen reader is told so anew. Qt 6.4 tells the
// reader that the window was deactivated as the dialog closes, and never
// that it is active again, after which Orca speaks nothing of it. The
// window is never activated here: the user may have gone to another
// program meanwhile.
void AnnounceWindowOnceActive(QWidget *window);

// Has a screen reader say TEXT as a remark of WINDOW's once WINDOW is the
// active window (at once if it is), after whatever it is told of the
// window itself: a window that a dialog has just left is spoken anew on
// its activation, which would cut a remark said before it off.
void SayOnceActive(QWidget *window, const QString &text);

}  // namespace korvane
