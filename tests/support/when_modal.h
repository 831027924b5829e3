// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace korvane::testing {

// Runs `answer` on the modal dialog as soon as it is open, as a user
// answers a dialog that the code under test shows and waits for.
inline void WhenModal(const std::function<void(QWidget *)> &answer) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// Chooses `file` in a Qt file dialog that is open, as a user types its name
// into the dialog's name box and presses Open. QFileDialog::selectFile
// leaves the name box as it is while the box has the keyboard focus, which
// it may or may not have yet just after the dialog opened: Open then finds
// no name and does nothing.
inline void ChooseFile(QFileDialog *dialog, const QString &file) {
    if (auto *name_box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        name_box->setText(file);
    } else {
        dialog->selectFile(file);
    }
    QMetaObject::invokeMethod(dialog, "accept");
}

}  // namespace korvane::testing
