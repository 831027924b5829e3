// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "field_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "appearance.h"
#include "edge_drawing.h"
#include "line_edit_accessible.h"

namespace korvane {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Before Qt 6.8 a program has no way to have a text spoken; a screen
// reader speaks a notification as it shows, though. The notice is that
// notification: it draws nothing, takes no input, and shows the new text
// as its name.
class CorrectionNotice : public QWidget {
public:
    explicit CorrectionNotice(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("correctionNotice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

// The notice's accessible object, a notification. To Qt's meta-object system
// the notice is a plain QWidget, so it is known by its name.
QAccessibleInterface *NoticeAccessible(const QString &class_name, QObject *object) {
    if (class_name == QLatin1String("QWidget") && object != nullptr &&
        object->objectName() == QLatin1String("correctionNotice") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace
#endif

FieldBox::FieldBox(QWidget *parent) : QLineEdit(parent) {
    InstallLineEditAccessible();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Once for the program, before any notice is asked for.
    [[maybe_unused]] static const bool factory_installed =
        (QAccessible::installFactory(NoticeAccessible), true);
    notice_ = new CorrectionNotice(this);
#endif
}

void FieldBox::SetRange(int minimum, int maximum) {
    setAccessibleDescription(tr("%1 to %2").arg(minimum).arg(maximum));
}

void FieldBox::AnnounceCorrection(const QString &sentence) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    // Hidden first, so that the same text corrected twice is heard twice.
    notice_->hide();
    notice_->setAccessibleName(sentence);
    notice_->show();
#endif
}

void FieldBox::focusOutEvent(QFocusEvent *event) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    notice_->hide();
#endif
    QLineEdit::focusOutEvent(event);
}

void FieldBox::paintEvent(QPaintEvent *event) {
    // The line edit paints itself first, since the edge drawn afterwards would otherwise be
    // painted over.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const bool focused = hasFocus();
    DrawEdge(painter, rect(), focused ? 2 : 1,
             focused ? FocusColour(palette()) : EdgeColour(palette()));
}

}  // namespace korvane
