// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The About window and the About command, on the offscreen platform.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include "fake_editor_ports.h"
#include "find_control.h"
#include "memory_file_access.h"
#include "palettes.h"
#include "platform/translations.h"
#include "shipped_languages.h"
#include "version_text.h"
#include "widgets/appearance.h"
#include "windows/about_box.h"
#include "windows/about_command.h"
#include "windows/main_form.h"

using namespace korvane;
using korvane::testing::FindControl;

namespace {

// The one About window on screen, or nullptr when there is none (or more).
AboutBox *OpenBox() {
    // Remembers the latest match and leaves the decision to the count, so two boxes at once give
    // nullptr, not one of them at random.
    AboutBox *found = nullptr;
    int count = 0;
    // The list holds hidden top-level widgets too. A box that is closed but not yet destroyed is
    // therefore still found, and so is one made on the stack and never shown.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<AboutBox *>(widget)) {
            found = box;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

// Tells "none" from "more than one", which OpenBox() answers alike with nullptr. A closed box
// counts until its deferred deletion has run, so tests wait for 0 instead of checking at once.
int CountBoxes() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<AboutBox *>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

void CloseAll() {
    while (AboutBox *box = OpenBox()) {
        box->close();
        // Closing only schedules the deletion. Delivering the deferred deletes here destroys the
        // box before the loop asks again; otherwise OpenBox() would go on finding the same one and
        // the loop would not end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

// Most tests open the window through ShowAboutBox() or the main form's mnuAbout action and then
// look it up with OpenBox(), since neither hands the box back. The box belongs to the application
// rather than to a test, so each test must start with none open, or OpenBox() and CountBoxes()
// would see the previous one.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, also when a check has
    // failed and returned early, so a box left open by one row is not refilled by the next.
    void cleanup() { CloseAll(); }

    // The minor number and the revision stand side by side with no separator or padding: 1, 2 and
    // 15 give "v1.215", and 10, 11 and 0 give "v10.110". Different versions can thus share a text,
    // as 1.21.5 would also read "v1.215".
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0.0") << 1 << 0 << 0 << "v1.00";
        QTest::newRow("1.2.15") << 1 << 2 << 15 << "v1.215";
        QTest::newRow("10.11.0") << 10 << 11 << 0 << "v10.110";
    }

    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(MakeVersionText(major, minor, revision)), text);
    }

    // Made whole: nothing that the About command would still have to fill
    // in or show before the window is first seen.
    void aNewWindowIsWhole() {
        // Built directly, not through ShowAboutBox(), and never shown, so whatever the checks find
        // was put there by the constructor.
        AboutBox box;
        QVERIFY(!box.isVisible());
        QCOMPARE(FindControl<QLabel>(&box, "lblProgramName")->text(),
                 QStringLiteral("Korvane: Quellmark (SNES)"));
        QCOMPARE(FindControl<QLabel>(&box, "lblProgramVersion")->text(), QStringLiteral("v1.00"));
        for (QLabel *label : box.findChildren<QLabel *>()) {
            // isVisible() would be false for every child of a window not yet shown. isHidden() is
            // true only for a label that was itself hidden, which is the case to catch here.
            // Image1 may lack text because it carries a pixmap.
            QVERIFY2(!label->isHidden(), qPrintable(label->objectName()));
            QVERIFY2(label->objectName() == QLatin1String("Image1") || !label->text().isEmpty(),
                     qPrintable(label->objectName()));
        }
        // The accessible name of this label runs on to the last address in the window, so it holds
        // more than the label's own caption; screenReaderView() checks the full reading.
        QVERIFY(FindControl<QLabel>(&box, "lblProgramName")
                    ->accessibleName()
                    .endsWith(QStringLiteral("alex@example.org")));
    }

    void showFillsTheWindow() {
        ShowAboutBox();
        AboutBox *box = OpenBox();
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(FindControl<QLabel>(box, "lblProgramName")->text(),
                 QStringLiteral("Korvane: Quellmark (SNES)"));
        QCOMPARE(FindControl<QLabel>(box, "lblProgramType")->text(),
                 QStringLiteral("Save State Editor"));
        QCOMPARE(FindControl<QLabel>(box, "lblProgramVersion")->text(), QStringLiteral("v1.00"));
        // The split keeps empty parts, so the blank line between the release and the thanks
        // counts: four entries, with the blank one at index 1.
        const QStringList note =
            FindControl<QLabel>(box, "Label7")->text().split(QLatin1Char('\n'));
        QCOMPARE(note.size(), 4);
        QCOMPARE(note[0], QStringLiteral("Release #3"));
        QVERIFY(note[1].isEmpty());
        QVERIFY(note[2].contains(QStringLiteral("Alex")));  // credited for the offsets
        QVERIFY(FindControl<QLabel>(box, "Label6", 1)->text().endsWith(QStringLiteral("Alex")));
        // The window is on screen now, so isVisible() is the right question here, unlike in
        // aNewWindowIsWhole(). A '\r' would be left over from text with CRLF line ends, as the
        // rows are split at '\n' alone.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
            QVERIFY(!label->text().contains(QStringLiteral("Template")));
            QVERIFY(!label->text().contains(QLatin1Char('\r')));
        }
        // 13 and 9 are the lengths of the two prefixes with their trailing space; keep them in
        // step with the literals.
        QCOMPARE(FindControl<QLabel>(box, "Label6", 0)->text().left(13),
                 QStringLiteral("Programming: "));
        QCOMPARE(FindControl<QLabel>(box, "Label6", 1)->text().left(9),
                 QStringLiteral("Offsets: "));
        QVERIFY(
            FindControl<QLabel>(box, "Label5")->text().contains(QStringLiteral("example.org")));
    }

    void windowSettings() {
        ShowAboutBox();
        AboutBox *box = OpenBox();
        QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box->parentWidget() == nullptr);
        QVERIFY(!box->isModal());
        // With this attribute the box counts as a window that keeps the application running, which
        // matters when the main window is closed first, as in parentOnlyUnderWayland().
        QVERIFY(box->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(box->size(), QSize(312, 216));
        const QPoint screen_centre =
            QGuiApplication::primaryScreen()->availableGeometry().center();
        // Allows one pixel on each axis, since QRect::center() rounds to whole pixels: for a width
        // of 312 it lies 155 pixels from the left edge, not 156.
        QVERIFY((box->geometry().center() - screen_centre).manhattanLength() <= 2);
        // Everything else must sit inside Frame1, which is why the positions in
        // controlGeometry_data() are relative to the frame.
        const QList<QWidget *> children = box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 1);
        QCOMPARE(children[0]->objectName(), QStringLiteral("Frame1"));
    }

    // An index of -1 marks a control that stands alone, while 0 and 1 pick one of several that
    // share a name. Rectangles are relative to the parent: Frame1 starts at (8, 0) in the window,
    // so cmdExit at (260, 8) in the frame lies at (268, 8) in the window.
    void controlGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("points");
        QTest::newRow("Frame1") << "Frame1" << -1 << QRect(8, 0, 297, 209) << false << 8.25;
        QTest::newRow("cmdExit") << "cmdExit" << -1 << QRect(260, 8, 33, 21) << false << 8.25;
        QTest::newRow("Image1") << "Image1" << -1 << QRect(8, 16, 80, 80) << false << 8.25;
        QTest::newRow("lblProgramName")
            << "lblProgramName" << -1 << QRect(96, 16, 193, 17) << true << 9.75;
        QTest::newRow("lblProgramType")
            << "lblProgramType" << -1 << QRect(96, 32, 177, 17) << true << 8.25;
        QTest::newRow("lblProgramVersion")
            << "lblProgramVersion" << -1 << QRect(96, 48, 49, 17) << false << 8.25;
        QTest::newRow("Label6(0)") << "Label6" << 0 << QRect(96, 64, 113, 17) << false << 8.25;
        QTest::newRow("Label6(1)") << "Label6" << 1 << QRect(96, 80, 89, 17) << false << 8.25;
        QTest::newRow("Label7") << "Label7" << -1 << QRect(8, 96, 281, 65) << false << 8.25;
        QTest::newRow("Label4") << "Label4" << -1 << QRect(8, 160, 33, 17) << false << 8.25;
        QTest::newRow("Label5") << "Label5" << -1 << QRect(40, 160, 209, 17) << true << 8.25;
        QTest::newRow("lblEmail1(0)")
            << "lblEmail1" << 0 << QRect(8, 176, 33, 17) << false << 8.25;
        QTest::newRow("lblEmailAdress1(0)")
            << "lblEmailAdress1" << 0 << QRect(40, 176, 129, 17) << false << 8.25;
        QTest::newRow("lblEmail1(1)")
            << "lblEmail1" << 1 << QRect(8, 192, 33, 17) << false << 8.25;
        QTest::newRow("lblEmailAdress1(1)")
            << "lblEmailAdress1" << 1 << QRect(40, 192, 129, 17) << false << 8.25;
    }

    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QFETCH(bool, bold);
        QFETCH(double, points);
        ShowAboutBox();
        // The Latin-1 copy of the name is a temporary that lives until the end of this statement,
        // so its pointer must not be kept for later use.
        QWidget *widget = FindControl<QWidget>(OpenBox(), name.toLatin1().constData(), index);
        QCOMPARE(widget->geometry(), rect);
        // Frame1 is the one control whose parent is the window itself.
        if (name != QLatin1String("Frame1")) {
            QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("Frame1"));
        }
        QCOMPARE(widget->font().bold(), bold);
        // pointSizeF() gives -1 for a font sized in pixels, so this also fails if a control's font
        // stops being set in points.
        QCOMPARE(widget->font().pointSizeF(), points);
    }

    // Every caption shows whole, but the program name, which may run under
    // the Exit button, in English and in every language shipped; and so does
    // the Exit button's. Run also at QT_SCALE_FACTOR=2.
    void captionsFit_data() {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : testing::EnglishAndShippedLanguages()) {
            QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void captionsFit() {
        QFETCH(QString, locale);
        Translations translations(QLocale(locale),
                                  QStringList{QStringLiteral(KORVANE_TRANSLATIONS_DIR)}, {});
        // Only the "C" row, which stands for English, may run without a loaded translation.
        // Without this check a language whose file is missing would pass by having its English
        // captions measured.
        QCOMPARE(translations.ProgramLoaded(), locale != QLatin1String("C"));
        // Installed before the box is made, so that its captions are translated from the start;
        // cleanup() has already closed the box of the row before.
        translations.Install();
        ShowAboutBox();
        auto *exit = OpenBox()->findChild<QPushButton *>(QStringLiteral("cmdExit"));
        // Both sides are booleans: the caption is "Exit" in the "C" row and must be something else
        // in every other one. This shows that the translation reached the window and was not
        // merely loaded. The translated word has 29 pixels, the button's 33 less its bevel.
        QCOMPARE(exit->text() == QLatin1String("Exit"), locale == QLatin1String("C"));
        // The button's bevel takes 2 pixels on each side.
        QVERIFY2(exit->fontMetrics().horizontalAdvance(exit->text()) <= exit->width() - 4,
                 qPrintable(exit->text()));
        // Skips the emblem, which has no text, and the program name, whose room is checked by
        // programNameEndsBeforeTheExitButton().
        for (QLabel *label : OpenBox()->findChildren<QLabel *>()) {
            if (label->text().isEmpty() ||
                label->objectName() == QLatin1String("lblProgramName")) {
                continue;
            }
            // Wraps the text at the label's own width, with 1000 pixels of height so that nothing
            // limits the lines. A single word wider than the label makes the result too wide, and
            // an extra line makes it too high, as a second line would in a label 17 pixels high.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->text()));
        }
    }

    void coloursAndStacking() {
        ShowAboutBox();
        AboutBox *box = OpenBox();
        const QColor blue(0, 0, 255);
        QCOMPARE(FindControl<QLabel>(box, "Label6", 0)->palette().color(QPalette::WindowText),
                 blue);
        QCOMPARE(FindControl<QLabel>(box, "Label6", 1)->palette().color(QPalette::WindowText),
                 blue);
        // The two Label6 controls differ on purpose in their background, though they share the
        // text colour.
        QVERIFY(!FindControl<QLabel>(box, "Label6", 1)->autoFillBackground());  // transparent
        QVERIFY(FindControl<QLabel>(box, "Label6", 0)->autoFillBackground());
        auto *exit = box->findChild<QPushButton *>(QStringLiteral("cmdExit"));
        QCOMPARE(exit->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
        // The Exit button lies over the end of the program name.
        QWidget *frame = box->findChild<QWidget *>(QStringLiteral("Frame1"));
        // In frame coordinates (270, 20) lies within both the button (x from 260, y from 8) and
        // the name's label (x from 96 to 288, y from 16). childAt() returns the topmost child, so
        // getting the button proves the stacking order.
        QCOMPARE(frame->childAt(QPoint(270, 20)), exit);
        // At its own size, twice as fine on a high-density screen.
        const QPixmap emblem = FindControl<QLabel>(box, "Image1")->pixmap();
        // The size in device-independent pixels stays 80 by 80 whatever the screen. At a ratio of
        // 2 the pixmap itself must then be 160 by 160, which this line and the next establish
        // together.
        QCOMPARE(emblem.deviceIndependentSize(), QSizeF(80, 80));
        QCOMPARE(emblem.devicePixelRatio(), box->devicePixelRatioF());
        QVERIFY(emblem.hasAlphaChannel());
        const QImage image = emblem.toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // the frame shows around it
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
    }

    // The double-resolution pictures that a high-density screen gets.
    void doubleResolutionArtwork_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("picture") << ":/korvane/picture" << QSize(54, 54);
        QTest::newRow("emblem") << ":/korvane/emblem" << QSize(80, 80);
    }

    // A file that is missing or cannot be decoded gives a null image with an empty size, so the
    // comparison catches that as well. The emblem must be 80 by 80 plain and 160 by 160 in its
    // "@2x" form.
    void doubleResolutionArtwork() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(QImage(path + QStringLiteral(".gif")).size(), size);
        QCOMPARE(QImage(path + QStringLiteral("@2x.gif")).size(), size * 2);
    }

    // A screen reader meets a dialog named for what it is, and hears its
    // texts as the eye reads them: row by row from the top, left to right,
    // and each once. Orca says the dialog's description and the static
    // texts that show below it (Orca 48 even the description twice), so each
    // row is in one of them only.
    void screenReaderView() {
        ShowAboutBox();
        AboutBox *box = OpenBox();
        QCOMPARE(box->windowTitle(), QStringLiteral("Form1"));
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(window->role(), QAccessible::Dialog);
        // The name that a reader says is set apart from the window title, which stays "Form1";
        // changing one must not be expected to change the other.
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("About Korvane - Quellmark"));

        // The rows said when the window opens.
        QStringList heard =
            window->text(QAccessible::Description).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList others;  // what else is there, by name
        // A std::function rather than a plain lambda, because the body calls itself by name. It
        // walks the tree depth first in child order, so that order decides the order of the rows
        // heard.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface *child = parent->child(i);
                // An invisible element is passed over together with all that lies below it.
                if (child->state().invisible) {
                    continue;
                }
                // A static text may hold several rows, and each becomes an entry of its own. One
                // with an empty name would still add an empty entry and so fail the comparison
                // below.
                if (child->role() == QAccessible::StaticText) {
                    heard << child->text(QAccessible::Name).split(QLatin1Char('\n'));
                } else if (!child->text(QAccessible::Name).isEmpty()) {
                    others << child->text(QAccessible::Name);
                }
                walk(child);
            }
        };
        walk(window);
        // The URL and e-mail rows are single entries, although two labels stand side by side at
        // each of those heights, such as Label4 and Label5 at y 160.
        const QStringList rows = {
            QStringLiteral("Korvane: Quellmark (SNES)"),
            QStringLiteral("Save State Editor"),
            QStringLiteral("v1.00"),
            QStringLiteral("Programming: Sam"),
            QStringLiteral("Offsets: Alex"),
            QStringLiteral("Release #3"),
            QStringLiteral("Thanks to Alex for finding where the values are kept."),
            QStringLiteral("Thanks to Jo for testing every release."),
            QStringLiteral("URL: www.example.org"),
            QStringLiteral("Email: sam@example.org"),
            QStringLiteral("Email: alex@example.org"),
        };
        // Compares the whole list in order, so a row that is missing, said twice or out of place
        // fails. A label whose row is already in the description must therefore not turn up in the
        // walk as well.
        QCOMPARE(heard, rows);
        // Any other element that gains a name, such as the frame, would appear here and fail the
        // test.
        QCOMPARE(others, QStringList({QStringLiteral("Korvane - Quellmark emblem"),
                                      QStringLiteral("Exit")}));
        // The labels are still where they are drawn, for a reader that
        // follows the mouse or the screen.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
            // Accessible rectangles are in screen coordinates, hence the mapping of the label's
            // corner.
            QCOMPARE(accessible->rect(), QRect(label->mapToGlobal(QPoint()), label->size()));
        }
    }

    // Whatever face stands in for the design's, the program's name ends
    // before the Exit button, which still lies over the end of its label.
    void programNameEndsBeforeTheExitButton() {
        ShowAboutBox();
        AboutBox *box = OpenBox();
        QLabel *name = FindControl<QLabel>(box, "lblProgramName");
        auto *exit = box->findChild<QPushButton *>(QStringLiteral("cmdExit"));
        // The label starts at 96 and the button at 260, so the text may be at most 164 pixels
        // wide. The checks below keep the font bold and at 9.75 points, so the room may not be
        // gained by a smaller or lighter font.
        QVERIFY2(name->x() + name->fontMetrics().horizontalAdvance(name->text()) <= exit->x(),
                 qPrintable(name->font().toString()));
        QVERIFY(name->geometry().intersects(exit->geometry()));
        QCOMPARE(name->font().pointSizeF(), 9.75);
        QVERIFY(name->font().bold());
    }

    // Under a dark colour scheme every text of both windows stays legible,
    // the fixed colours in lighter forms; under the light one they are the
    // very colours of the design. The scheme also changes while it is open.
    void textsReadInLightAndDarkSchemes() {
        // The form is given pointers to these three, so they are declared before it and destroyed
        // after it. The other tests with a MainForm keep the same order.
        testing::FakeOpenFileDialog dialog;
        testing::FakeMessageDialog messages;
        testing::MemoryFileAccess files;
        MainForm form({&dialog, &messages, &files});
        form.show();
        ShowAboutBox();
        AboutBox *box = OpenBox();
        // A copy of the palette, put back further down to test the return to the light scheme.
        const QPalette light = QApplication::palette();
        QCOMPARE(FindControl<QLabel>(box, "Label6", 0)->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QCOMPARE(FindControl<QLabel>(box, "Label5")->palette().color(QPalette::WindowText),
                 kDesktopColour);

        QApplication::setPalette(testing::DarkPalette());
        // Lets the windows handle any change events still queued before their colours are read.
        QCoreApplication::processEvents();
        // Each kind of control is measured with its own pair of roles: WindowText on Window for
        // labels, Text on Base for edits, ButtonText on Button for buttons.
        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(box)}) {
            for (QLabel *label : window->findChildren<QLabel *>()) {
                const QPalette &palette = label->palette();
                QVERIFY2(ContrastRatio(palette.color(QPalette::WindowText),
                                       palette.color(QPalette::Window)) >= 4.5,
                         qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
            }
            for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
                QVERIFY(ContrastRatio(edit->palette().color(QPalette::Text),
                                      edit->palette().color(QPalette::Base)) >= 4.5);
            }
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                QVERIFY(ContrastRatio(button->palette().color(QPalette::ButtonText),
                                      button->palette().color(QPalette::Button)) >= 4.5);
            }
        }
        // Still the same hue, only lighter.
        const QColor dark_blue =
            FindControl<QLabel>(box, "Label6", 1)->palette().color(QPalette::WindowText);
        // 240 is the hue of pure blue. A colour lightened all the way to white or grey has no hue
        // and gives -1, so legibility may not be won by dropping the blue.
        QCOMPARE(dark_blue.hslHue(), 240);
        QVERIFY(dark_blue.lightness() > QColor(0, 0, 255).lightness());

        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        // The exact colours must come back, so the lighter forms have to be derived from the
        // design's colours each time and not from whatever is currently shown.
        QCOMPARE(FindControl<QLabel>(box, "Label6", 1)->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QCOMPARE(
            FindControl<QLabel>(box, "lblEmailAdress1", 0)->palette().color(QPalette::WindowText),
            kDesktopColour);
    }

    // No owner on X11 and Windows; under Wayland the main window is its
    // parent while it is open, so that it stands in no task bar there. It
    // stays when the main window closes, and becomes the active window.
    void parentOnlyUnderWayland() {
        testing::FakeOpenFileDialog dialog;
        testing::FakeMessageDialog messages;
        testing::MemoryFileAccess files;
        MainForm form({&dialog, &messages, &files});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Opened through the menu action and not by ShowAboutBox(), so that the main window takes
        // part and can become the parent where one is wanted.
        form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        AboutBox *box = OpenBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        QCOMPARE(box->windowHandle()->transientParent(), wayland ? form.windowHandle() : nullptr);

        // The form is only closed here; as a local object it lives on until the test returns.
        form.close();
        // Activation arrives through the event loop, hence the retrying check. Under Wayland it is
        // not required, since the compositor decides which window is active.
        QTRY_VERIFY(QApplication::activeWindow() == box || wayland);
        QVERIFY(box->isVisible());
        // Holds on every platform: where the main window was the parent, closing it must have cut
        // that tie.
        QCOMPARE(box->windowHandle()->transientParent(), nullptr);
        QCOMPARE(box->focusWidget(), box->findChild<QPushButton *>("cmdExit"));
    }

    // Escape too, as in any dialog of the desktop.
    void exitHasTheFocusAndEnterSpaceOrEscapeClose() {
        // Return and the keypad's Enter are separate keys in Qt. They press the button as the
        // default one, while Space presses whichever button has the focus, so both properties are
        // checked before the key is sent.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            ShowAboutBox();
            AboutBox *box = OpenBox();
            QVERIFY(QTest::qWaitForWindowActive(box));  // without being clicked
            auto *exit = box->findChild<QPushButton *>(QStringLiteral("cmdExit"));
            QCOMPARE(QApplication::focusWidget(), exit);
            QVERIFY(exit->isDefault());
            QTest::keyClick(QApplication::focusWidget(), key);
            // Waits because the deletion is deferred, and so also makes sure that the next key
            // meets a newly made window instead of the last one.
            QTRY_COMPARE(CountBoxes(), 0);  // closed and destroyed
        }
    }

    void helpAboutOpensItAndTheMainWindowKeepsItsState() {
        testing::FakeOpenFileDialog dialog;
        testing::FakeMessageDialog messages;
        testing::MemoryFileAccess files;
        MainForm form({&dialog, &messages, &files});
        form.show();
        auto *beans = form.findChild<QLineEdit *>(QStringLiteral("txtBeans"));
        beans->setText(QStringLiteral("42"));

        form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        AboutBox *box = OpenBox();
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QVERIFY(form.isEnabled());  // modeless: the editor stays usable
        beans->setText(QStringLiteral("43"));
        QCOMPARE(beans->text(), QStringLiteral("43"));

        QVERIFY(QTest::qWaitForWindowActive(box));
        // Shown again from the main window while open: active once more.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The box is already open, so this must raise the existing one; the count of 0 after a
        // single Return below would not be reached if a second had been made.
        form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(box->focusWidget(), box->findChild<QPushButton *>("cmdExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(CountBoxes(), 0);
        QCOMPARE(beans->text(), QStringLiteral("43"));
        // No save state was loaded in this test, so neither the edits nor the About window may
        // have enabled Save.
        QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuSave"))->isEnabled());
    }

    void onlyOneWindowAndAFreshOneAfterExit() {
        ShowAboutBox();
        AboutBox *first = OpenBox();
        // Moves the first box away from the centre, so that the check at the end shows the second
        // one does not take over its place.
        first->move(0, 0);
        ShowAboutBox();
        QCOMPARE(CountBoxes(), 1);
        QCOMPARE(OpenBox(), first);  // the same window, filled again

        first->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        QTRY_COMPARE(CountBoxes(), 0);
        ShowAboutBox();
        AboutBox *second = OpenBox();
        // Not compared with the first pointer: that box is destroyed, and the new one may be given
        // the same address.
        QVERIFY(second != nullptr);
        const QPoint screen_centre =
            QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((second->geometry().center() - screen_centre).manhattanLength() <= 2);
        QVERIFY(FindControl<QLabel>(second, "lblEmailAdress1", 1)->isVisible());
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
