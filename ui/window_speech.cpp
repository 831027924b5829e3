// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "window_speech.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "spoken_notice.h"

namespace korvane {
namespace {

// Holds back what a screen reader is to be told of a window until that window is active. The two
// functions at the end share one helper object per window, which stores the request. An
// activation, or a request made while the window is already active, starts a zero-delay timer that
// delivers what is stored and empties it.
const QLatin1String kSpeechName("windowSpeech");

// What is to be told of a window once it is active, kept as its child.
class PendingSpeech final : public QObject {
public:
    explicit PendingSpeech(QWidget *window) : QObject(window), window_(window) {
        setObjectName(kSpeechName);
        window->installEventFilter(this);
    }

    // The class has no Q_OBJECT, so the search by type accepts a plain QObject and the name alone
    // picks out the helper: no other direct child may bear it.
    static PendingSpeech &Of(QWidget *window) {
        auto *speech = window->findChild<PendingSpeech *>(kSpeechName, Qt::FindDirectChildrenOnly);
        return speech != nullptr ? *speech : *new PendingSpeech(window);
    }

    void AnnounceWindow() {
        announce_window_ = true;
        TellWhenActive();
    }
    void Say(const QString &text) {
        texts_ << text;
        TellWhenActive();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate) {
            // After Qt's own handling of the activation, which tells the
            // reader of the window's focus widget.
            TellSoon();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void TellWhenActive() {
        if (window_->isActiveWindow()) {
            TellSoon();
        }
    }
    void TellSoon() {
        // With this object as context, the call is dropped if the window is destroyed first. Two
        // requests in one turn start two timers; the first delivers both, the second finds nothing
        // left.
        QTimer::singleShot(0, this, [this] { Tell(); });
    }
    void Tell() {
        // The window may have lost activation before the timer ran; flag and texts then stay
        // stored for the next activation.
        if (!window_->isActiveWindow()) {
            return;
        }
        if (announce_window_) {
            announce_window_ = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            QAccessible::State active;
            active.active = true;
            QAccessibleStateChangeEvent activated(window_, active);
            QAccessible::updateAccessibility(&activated);
            if (QWidget *focus = window_->focusWidget()) {
                QAccessibleEvent focused(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
#endif
        }
        for (const QString &text : std::as_const(texts_)) {
            SayToScreenReader(window_, text);
        }
        texts_.clear();
    }

    QWidget *window_;
    bool announce_window_ = false;
    QStringList texts_;
};

}  // namespace

void AnnounceWindowOnceActive(QWidget *window) {
    if (window == nullptr) {
        return;
    }
    PendingSpeech::Of(window).AnnounceWindow();
}

void SayOnceActive(QWidget *window, const QString &text) {
    if (window == nullptr) {
        return;
    }
    PendingSpeech::Of(window).Say(text);
}

}  // namespace korvane
