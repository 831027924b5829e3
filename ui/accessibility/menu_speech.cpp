// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "accessibility/menu_speech.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "accessibility/spoken_notice.h"

namespace korvane {
namespace {

// Tells the screen reader that ACTION, the highlighted entry of MENU, has the
// focus, if it still is highlighted and the menu still open.
bool SpeakHighlight(QMenu *menu, QAction *action) {
    if (action == nullptr || !menu->isVisible() || menu->activeAction() != action) {
        return false;
    }
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(menu->actions().indexOf(action)));
    QAccessible::updateAccessibility(&focus);
    return true;
}

// Which menu the user is in, as a screen reader says it once the keyboard
// has reached another menu: Qt's menus reach the reader as popup menus,
// whose names it never says, and the bar's entries as menu items, without
// the word "menu".
void SayMenuName(QMenuBar *bar, const QMenu *menu) {
    SayToScreenReader(bar, MenuReachedSentence(*menu));
}

// The keyboard on the menu bar. Once the focus goes back from the bar to
// the window (not to one of its menus), LEFT is called. And the focus does
// go back, once no menu is open or highlighted: Qt's bar keeps it after
// Alt+F, Escape, Alt+F, Escape, Escape, and after a menu opened with the
// bar focused (F10), where the keys would reach no box; here it is given
// back to the widget that had it before the bar.
class BarKeyboard final : public QObject {
public:
    BarKeyboard(QMenuBar *bar, std::function<void()> left)
        : QObject(bar), bar_(bar), left_(std::move(left)) {
        bar->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (now == bar_ && old != nullptr && old->window() == bar_->window() &&
                !bar_->isAncestorOf(old)) {
                before_ = old;
            }
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            left_();
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            GiveFocusBackSoon();
        }
        return QObject::eventFilter(watched, event);
    }

public:
    // Once the bar and its menus have handled what closed one of them.
    void GiveFocusBackSoon() {
        QTimer::singleShot(0, this, [this] {
            if (bar_->hasFocus() && bar_->activeAction() == nullptr &&
                QApplication::activePopupWidget() == nullptr && before_ != nullptr) {
                before_->setFocus(Qt::MenuBarFocusReason);
            }
        });
    }

private:
    QMenuBar *bar_;
    std::function<void()> left_;
    QPointer<QWidget> before_;
};

}  // namespace

QString WithoutAccessKey(const QString &text) {
    // The mark that follows the word where the word has no Latin letter to
    // underline: "ファイル(&F)". Qt's own names keep its "(F)".
    static const QRegularExpression appended_key(QStringLiteral("\\s*[(\uFF08]&[^&\\s][)\uFF09]"));
    QString marked = text;
    marked.remove(appended_key);
    // Of the remaining ampersands, "&&" stands for one, any other marks a key.
    QString plain;
    plain.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked.at(i) != QLatin1Char('&')) {
            plain += marked.at(i);
        } else if (i + 1 < marked.size() && marked.at(i + 1) == QLatin1Char('&')) {
            plain += QLatin1Char('&');
            ++i;
        }
    }
    return plain.trimmed();
}

QString MenuReachedSentence(const QMenu &menu) {
    //: Said by a screen reader as a menu opens: %1 is the menu's name
    //: ("File", "Help"), without its access key.
    return QCoreApplication::translate("korvane::MenuSpeech", "%1 menu")
        .arg(WithoutAccessKey(menu.menuAction()->text()));
}

void KeepMenusSpoken(QMenuBar *bar) {
    // The menu whose name was said last, until it closes.
    auto named = std::make_shared<QPointer<const QMenu>>();
    for (QAction *entry : bar->actions()) {
        QMenu *menu = entry->menu();
        if (menu == nullptr) {
            continue;
        }
        // Qt names a popup menu by its window title, which a menu has none of.
        menu->setAccessibleName(WithoutAccessKey(entry->text()));
        // Qt tells the reader of each highlight at once. Going on to the
        // next menu, though, the bar gives the focus back to the window's
        // text box after the new menu has highlighted its entry, and the
        // reader follows the box. Once the key's work is done, the entry
        // that is still highlighted is told again, and then, in a menu the
        // user has just reached, the menu's name.
        QObject::connect(menu, &QMenu::hovered, menu, [bar, menu, named](QAction *action) {
            QTimer::singleShot(0, menu, [bar, menu, named, highlighted = QPointer(action)] {
                if (SpeakHighlight(menu, highlighted) && *named != menu) {
                    *named = menu;
                    SayMenuName(bar, menu);
                }
            });
        });
        // Each time a menu opens, it is named anew: the bar's entry may have
        // been named just before, with the menu closed (Escape).
        QObject::connect(menu, &QMenu::aboutToShow, menu, [named] { *named = nullptr; });
        QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, named] {
            if (*named == menu) {
                *named = nullptr;
            }
        });
    }
    // Once the keyboard has left the bar, what was named there is
    // forgotten: Alt or F10 names the menu again.
    auto *keyboard = new BarKeyboard(bar, [named] { *named = nullptr; });
    for (QAction *entry : bar->actions()) {
        if (QMenu *menu = entry->menu()) {
            QObject::connect(menu, &QMenu::aboutToHide, keyboard, &BarKeyboard::GiveFocusBackSoon);
        }
    }
    // An entry of the bar highlighted with nothing highlighted in its menu
    // (F10 opens the menu so; Escape closes it) is a menu too.
    QObject::connect(bar, &QMenuBar::hovered, bar, [bar, named](QAction *entry) {
        QTimer::singleShot(0, bar, [bar, named, highlighted = QPointer(entry)] {
            QMenu *menu = highlighted != nullptr ? highlighted->menu() : nullptr;
            if (menu != nullptr && bar->activeAction() == highlighted &&
                (!menu->isVisible() || menu->activeAction() == nullptr) && *named != menu) {
                *named = menu;
                SayMenuName(bar, menu);
            }
        });
    });
}

}  // namespace korvane
