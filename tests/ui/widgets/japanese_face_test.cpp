// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The main window in Japanese reads of its Japanese face the glyphs that it
// draws, not the reference ideographs that FreeType's autohinter measures
// the face by when a text is lightly hinted (dozens of them, scattered over
// the face's file, each mapping up to 64 KiB of it): those are left for the
// same texts drawn lightly hinted afterwards.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "platform/translations.h"
#include "widgets/appearance.h"
#include "windows/main_form.h"

using namespace korvane;

namespace {

// The resident KiB of every font file mapped into this process.
qint64 ResidentFontKib() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return -1;
    }
    qint64 kib = 0;
    bool font = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 6 && words[0].contains('-')) {
            const QByteArray &path = words.last();
            font = path.endsWith(".ttf") || path.endsWith(".otf") || path.endsWith(".ttc");
        } else if (font && words.size() >= 2 && words[0] == "Rss:") {
            kib += words[1].toLongLong();
        }
    }
    return kib;
}

}  // namespace

class JapaneseFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theWindowLeavesTheAutohintersIdeographsUnread() {
        if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
            QSKIP("no Japanese face here");
        }
        Translations translations(QLocale(QStringLiteral("ja_JP")),
                                  {QStringLiteral(KORVANE_TRANSLATIONS_DIR)},
                                  Translations::QtFolders());
        QVERIFY(translations.ProgramLoaded());
        translations.Install();
        HintApplicationFont();  // as the program's start does
        const qint64 before = ResidentFontKib();
        QVERIFY(before >= 0);
        MainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.grab();
        const qint64 window = ResidentFontKib() - before;

        // The same texts in the same fonts, lightly hinted.
        QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const auto draw_lightly = [&painter](QFont font, const QString &text) {
            font.setHintingPreference(QFont::PreferVerticalHinting);
            painter.setFont(font);
            painter.drawText(QPointF(0, 20), text);
        };
        int texts = 0;
        for (const QLabel *label : form.findChildren<QLabel *>()) {
            draw_lightly(label->font(), label->text());
            ++texts;
        }
        for (const QAction *action : form.menuBar()->actions()) {
            draw_lightly(form.menuBar()->font(), action->text());
            ++texts;
        }
        painter.end();
        QVERIFY(texts >= 5);
        const qint64 light = ResidentFontKib() - before - window;

        qInfo("font files resident: %lld KiB for the window, %lld KiB more lightly hinted", window,
              light);
        // Some 60 glyphs of a page each at the least.
        QVERIFY2(light >= 128,
                 qPrintable(QStringLiteral("the window mapped %1 KiB of its fonts and left "
                                           "only %2 KiB to the autohinter: it hinted lightly")
                                .arg(window)
                                .arg(light)));
    }
};

QTEST_MAIN(JapaneseFaceTest)
#include "japanese_face_test.moc"
