// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The smallest Qt program that does what the editor's start does: a main
// window with a menu bar and three line edits. The start-up benchmark
// compares the editor against it.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load"));
    file->addAction(QStringLiteral("&Save"));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    auto *client = new QWidget(&window);
    client->setFixedSize(202, 91);
    for (int i = 0; i < 3; ++i) {
        (new QLineEdit(client))->setGeometry(64 + 80 * (i / 2), 24 + 40 * (i % 2), 65, 19);
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
