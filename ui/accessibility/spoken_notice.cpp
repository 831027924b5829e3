// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "accessibility/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace korvane {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void SayToScreenReader(QWidget *source, const QString &text) {
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
}

void HideSpokenNotice(QWidget * /*source*/) {}

#else

namespace {

const QLatin1String kNoticeName("spokenNotice");

// The notice's accessible object, a notification. To Qt's meta-object system
// the notice is a plain QWidget, so it is known by its name.
QAccessibleInterface *NoticeAccessible(const QString &class_name, QObject *object) {
    if (class_name == QLatin1String("QWidget") && object != nullptr &&
        object->objectName() == kNoticeName && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    }
    return nullptr;
}

QWidget *Notice(QWidget *source) {
    if (auto *notice = source->findChild<QWidget *>(kNoticeName, Qt::FindDirectChildrenOnly)) {
        return notice;
    }
    // Once for the program, before any notice is asked for.
    [[maybe_unused]] static const bool factory_installed =
        (QAccessible::installFactory(NoticeAccessible), true);
    auto *notice = new QWidget(source);
    notice->setObjectName(kNoticeName);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setAttribute(Qt::WA_NoSystemBackground);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    return notice;
}

}  // namespace

void SayToScreenReader(QWidget *source, const QString &text) {
    QWidget *notice = Notice(source);
    // Hidden first, so that the same text said twice is heard twice.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

void HideSpokenNotice(QWidget *source) {
    if (auto *notice = source->findChild<QWidget *>(kNoticeName, Qt::FindDirectChildrenOnly)) {
        notice->hide();
    }
}

#endif

}  // namespace korvane
