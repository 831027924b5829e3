// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "widgets/picture_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "widgets/appearance.h"
#include "widgets/edge_drawing.h"

namespace korvane {
namespace {

// Drawn above the container's children, and never in the way of the mouse.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Picture1FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override {
        QPainter painter(this);
        DrawEdge(painter, rect(), 2, FocusColour(palette()));
    }
};

}  // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), focus_frame_(new FocusFrame(this)) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::ShowFocus(bool show) {
    if (show) {
        // Around the part that the window shows: the container reaches past
        // the window's right edge.
        QRect visible = rect();
        if (parentWidget() != nullptr) {
            visible &= parentWidget()->rect().translated(-pos());
        }
        focus_frame_->setGeometry(visible);
        focus_frame_->raise();
    }
    focus_frame_->setVisible(show);
}

void PictureBox::focusInEvent(QFocusEvent *event) {
    const Qt::FocusReason reason = event->reason();
    keyboard_used_ = keyboard_used_ || reason == Qt::TabFocusReason ||
                     reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    ShowFocus(keyboard_used_);
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event) {
    ShowFocus(false);
    QWidget::focusOutEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event) {
    // The keys that a text box inside leaves unused (Shift, Alt, Escape)
    // come here too; they show no focus here while the box has it.
    if (hasFocus()) {
        keyboard_used_ = true;
        ShowFocus(true);
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent *event) {
    if (focus_frame_->isVisible()) {
        ShowFocus(true);
    }
    QWidget::resizeEvent(event);
}

}  // namespace korvane
