// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The smallest Qt program that does what the editor's start does: a main
// window with a menu bar, three labels and three line edits. Like any Qt
// program of the user's language, it loads Qt's translation and shows its
// words in that language (the editor's own, from the translations folder
// given by KORVANE_MINIMAL_TRANSLATIONS, for a fair face and script), in
// Qt's default face. The start-up benchmark compares the editor against it.

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

namespace {

QString Text(const char *english) {
    return QCoreApplication::translate("korvane::MainForm", english);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTranslator qt;
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    QTranslator words;
    if (words.load(QLocale(), QStringLiteral("korvane-editor"), QStringLiteral("_"),
                   qEnvironmentVariable("KORVANE_MINIMAL_TRANSLATIONS"))) {
        QCoreApplication::installTranslator(&words);
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QMenu *file = window.menuBar()->addMenu(Text("&File"));
    file->addAction(Text("&Load"));
    file->addAction(Text("&Save"));
    file->addAction(Text("E&xit"));
    window.menuBar()->addMenu(Text("Help"))->addAction(Text("About"));
    auto *client = new QWidget(&window);
    client->setFixedSize(202, 91);
    const char *captions[] = {"Player 1 HP", "Player 2 HP", "Beans"};
    for (int i = 0; i < 3; ++i) {
        const int x = 64 + 80 * (i / 2);
        const int y = 8 + 40 * (i % 2);
        (new QLabel(Text(captions[i]), client))->setGeometry(x, y, 89, 17);
        (new QLineEdit(client))->setGeometry(x, y + 16, 65, 19);
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
