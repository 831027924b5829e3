// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "accessibility/window_speech.h"

#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "accessibility/key_release.h"
#include "accessibility/spoken_notice.h"

namespace korvane {
namespace {

const QLatin1String kSpeechName("windowSpeech");

// What is to be told of a window once it is active, kept as its child.
class PendingSpeech final : public QObject {
public:
    explicit PendingSpeech(QWidget *window) : QObject(window), window_(window) {
        setObjectName(kSpeechName);
        window->installEventFilter(this);
    }

    static PendingSpeech &Of(QWidget *window) {
        // Known by its name: to Qt's meta-object system it is a plain QObject.
        QObject *speech = window->findChild<QObject *>(kSpeechName, Qt::FindDirectChildrenOnly);
        return speech != nullptr ? *static_cast<PendingSpeech *>(speech)
                                 : *new PendingSpeech(window);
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
        QTimer::singleShot(0, this, [this] { Tell(); });
    }
    void Tell() {
        // Once the key that closed the dialog, or chose the command, is up:
        // the screen reader would cut the speech off to echo the key.
        KeyRelease::Watch().RunOnceKeyIsUp(this, [this] { TellNow(); });
    }
    void TellNow() {
        if (!window_->isActiveWindow()) {
            return;
        }
        for (const QString &text : std::as_const(texts_)) {
            SayToScreenReader(window_, text);
        }
        texts_.clear();
    }

    QWidget *window_;
    QStringList texts_;
};

}  // namespace

void SayOnceActive(QWidget *window, const QString &text) {
    if (window == nullptr) {
        return;
    }
    PendingSpeech::Of(window).Say(text);
}

}  // namespace korvane
