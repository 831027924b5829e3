// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "accessibility/line_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace korvane {
namespace {

// A line edit as a screen reader sees it, through Qt's public interfaces
// only: Qt's own line edit accessible is private, and its headers would
// tie the build to one patch release of Qt.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        QString text;
        if (type == QAccessible::Value) {
            text = Shown();
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(type);
        }
        if (text.isEmpty() && type == QAccessible::Description) {
            text = Edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text type, const QString &text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
        } else if (Writable()) {
            Edit()->setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface

    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + Edit()->selectionLength();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            Edit()->setSelection(start, end - start);
        }
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        const QString shown = Shown();
        start = std::clamp(start, 0, static_cast<int>(shown.size()));
        end = std::clamp(end, start, static_cast<int>(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    // The character's box on the screen, measured from the caret, whose
    // place Qt gives through the input method: the text scrolls inside the
    // edit, and only the caret's place tells by how much.
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)),
                          caret.height());
        return local.translated(Edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = Edit()->mapFromGlobal(point);
        return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int start, int end) override {
        // The edit scrolls to keep the caret in view: to the end first, so
        // that the start is shown too where the whole does not fit.
        Edit()->setCursorPosition(end);
        Edit()->setCursorPosition(start);
    }

    // The text is in one font throughout: one run, with no attributes of
    // its own, from the first character to the last.
    QString attributes(int /*offset*/, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface, as if the user had typed: the text
    // changes with the edit's own signals, so the field rules still run.

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override {
        replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override {
        if (!Writable()) {
            return;
        }
        QString whole = Edit()->text();
        start = std::clamp(start, 0, static_cast<int>(whole.size()));
        end = std::clamp(end, start, static_cast<int>(whole.size()));
        whole.replace(start, end - start, text);
        Edit()->setText(whole);
        Edit()->setCursorPosition(start + static_cast<int>(text.size()));
    }

private:
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }
    bool Writable() const {
        return !Edit()->isReadOnly() && Edit()->echoMode() == QLineEdit::Normal;
    }
    // What the edit shows: its text, or a password's mask characters.
    QString Shown() const {
        return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
    }
};

QAccessibleInterface *LineEditFactory(const QString & /*class_name*/, QObject *object) {
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit != nullptr ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace

void InstallLineEditAccessible() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(LineEditFactory), true);
}

}  // namespace korvane
