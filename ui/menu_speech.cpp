// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "menu_speech.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace korvane {
namespace {

// Tells the screen reader that ACTION, the highlighted entry of MENU, has the
// focus, if it still is highlighted and the menu still open.
void SpeakHighlight(QMenu *menu, QAction *action) {
    if (action == nullptr || !menu->isVisible() || menu->activeAction() != action) {
        return;
    }
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(menu->actions().indexOf(action)));
    QAccessible::updateAccessibility(&focus);
}

}  // namespace

void KeepMenusSpoken(QMenuBar *bar) {
    for (QAction *entry : bar->actions()) {
        QMenu *menu = entry->menu();
        if (menu == nullptr) {
            continue;
        }
        // Qt names a popup menu by its window title, which a menu has none of.
        menu->setAccessibleName(entry->iconText());
        // Qt tells the reader of each highlight at once. Going on to the
        // next menu, though, the bar gives the focus back to the window's
        // text box after the new menu has highlighted its entry, and the
        // reader follows the box. Once the key's work is done, the entry
        // that is still highlighted is told again.
        QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction *action) {
            QTimer::singleShot(0, menu, [menu, highlighted = QPointer<QAction>(action)] {
                SpeakHighlight(menu, highlighted);
            });
        });
    }
}

}  // namespace korvane
