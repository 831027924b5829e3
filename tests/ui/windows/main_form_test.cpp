// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The main window through its real widgets, on the offscreen platform.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "adapters/editor_message_text.h"
#include "fake_editor_ports.h"
#include "find_control.h"
#include "layout/field_controls.h"
#include "memory_file_access.h"
#include "palettes.h"
#include "platform/application_identity.h"
#include "platform/translations.h"
#include "save_state_fixture.h"
#include "shipped_languages.h"
#include "widgets/appearance.h"
#include "windows/main_form.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// Where each control lies, in pixels, written by hand apart from the
// window's tables.
struct ControlPlace {
    // Object name of the control, also used as the name of its data row in controlGeometry_data().
    const char *name;
    // -1 stands for a control without an index. An indexed control gets a row name such as
    // "Label1(1)", which keeps the two Label1 rows apart.
    int index;
    // Compared with the object name of the direct parent widget, so a control moved into another
    // container fails even if it looks the same on screen.
    const char *container;
    // Relative to the container, as QWidget::geometry() reports it. The box at x 144 in Picture1,
    // which itself starts at x 8, lies at x 152 of the client area.
    QRect rect;
};
// Two overlaps here are intended. Picture1 runs from x 8 to 217 although the client area is 202
// wide, and Label2 starts at x 144 while the first Label1 reaches to 153. contentsAndStacking()
// and nothingIsCutOff() check that neither hides text.
const ControlPlace kControlPlaces[] = {
    {"Picture1", -1, "clientArea", QRect(8, 0, 209, 89)},
    {"Image1", -1, "Picture1", QRect(0, 8, 58, 58)},
    {"Label1", 0, "Picture1", QRect(64, 8, 89, 17)},
    {"txtPlayer1HP", -1, "Picture1", QRect(64, 24, 65, 19)},
    {"Label1", 1, "Picture1", QRect(64, 48, 89, 17)},
    {"txtPlayer2HP", -1, "Picture1", QRect(64, 64, 65, 19)},
    {"Label2", -1, "Picture1", QRect(144, 8, 65, 17)},
    {"txtBeans", -1, "Picture1", QRect(144, 24, 41, 19)},
};

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and for a function with a
// _data partner around each row, so every row starts with a new window and empty fakes. The tests
// drive the real widgets by keys, actions and events, then read the result from the boxes, from
// the messages recorded by the fake dialog and from the bytes in the memory files.
class MainFormTest : public QObject {
    Q_OBJECT

private:
    // Tests push the names that Load will receive into answers before they trigger it, and read
    // shown to learn how often the dialog was asked.
    FakeOpenFileDialog dialog_;
    FakeMessageDialog messages_;
    MemoryFileAccess files_;
    // Declared after the three fakes because the form is built with their addresses: members are
    // destroyed in reverse order, so the form goes first.
    std::unique_ptr<MainForm> form_;

    // Ends the whole run when the control is missing, so callers can use the result without a null
    // check. The type counts too: an object of the right name but another class isn't found.
    template <typename T>
    T *Find(const char *name) const {
        T *found = form_->findChild<T *>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QAction *Action(const char *name) const { return Find<QAction>(name); }
    QLineEdit *Box(const char *name) const { return Find<QLineEdit>(name); }
    // Labels that share a name are told apart by index; the default -1 asks for a label that has
    // none.
    QLabel *LabelAt(const char *name, int index = -1) const {
        return FindControl<QLabel>(form_.get(), name, index);
    }

    // Builds a state of the shortest size, writes the given fields into it and puts it into the
    // memory files. It returns the name so that a test can push it straight into dialog_.answers.
    // The name is the same on every call, so a second call in one test puts a new state in the
    // place of the first.
    std::string PutSaveState(const FieldValues &values) {
        std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize);
        SetFieldValues(bytes, values);
        files_.Put("/saves/game.zs1", {bytes});
        return "/saves/game.zs1";
    }

    // The value that the file holds for the field of a box ("txtBeans").
    int Stored(const std::string &file_name, const QString &box) const {
        // Dropping the three letters "txt" turns the box's name into the field's name: "txtBeans"
        // gives "Beans", the key that PutSaveState() takes.
        return GetFieldValue(files_.Bytes(file_name), box.mid(3).toStdString());
    }

private slots:
    // Runs once, before the first init(). From then on QStandardPaths gives test locations, so
    // settings of the user who runs the tests are neither read nor changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        // The fakes are replaced by assignment, so their addresses stay the same. This also drops
        // the on_open callback that droppingAFile() sets, which refers to a local variable of that
        // function.
        dialog_ = FakeOpenFileDialog();
        messages_ = FakeMessageDialog();
        files_ = MemoryFileAccess();
        form_ = std::make_unique<MainForm>(MainFormPorts{&dialog_, &messages_, &files_});
        form_->show();
        // Focus and key tests need an active window: until then QApplication::focusWidget() may be
        // null, and they send their keys to it.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Also runs after a failed check, since QCOMPARE and QVERIFY only return from the test
    // function. The palette belongs to the application, not to the form, so a dark scheme would
    // otherwise carry over into the next row.
    void cleanup() {
        form_.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void windowSettings() {
        // The title that the window system shows: no marker while nothing
        // is edited.
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("Korvane - Quellmark"));
        // The client area is 202 by 91, narrower than Picture1's right edge at 217 and two pixels
        // higher than its 89.
        QCOMPARE(form_->centralWidget()->size(), QSize(202, 91));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());  // can't be resized
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Both sizes must be in the icon itself; an icon with just one of them would be scaled for
        // the other use.
        const QList<QSize> sizes = form_->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    void controlGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("rect");
        // Rows without an index are named by the control alone, the others by name and index.
        for (const ControlPlace &place : kControlPlaces) {
            (place.index < 0 ? QTest::newRow(place.name)
                             : QTest::addRow("%s(%d)", place.name, place.index))
                << place.name << place.index << place.container << place.rect;
        }
    }

    // A field added to the table needs its place in the tests' own.
    void everyFieldHasItsPlaceInTheTests() {
        // Compares the text of the names, not the pointers, because the two tables hold separate
        // literals.
        const auto placed = [](const char *name, int index) {
            return std::ranges::any_of(kControlPlaces, [&](const ControlPlace &place) {
                return qstrcmp(place.name, name) == 0 && place.index == index;
            });
        };
        // Goes from the window's table to the hand-written one. A field that was added to the
        // window alone fails here, and the message names its box or its caption.
        for (const FieldControl &control : kFieldControls) {
            QVERIFY2(placed(control.text_box, -1), control.text_box);
            QVERIFY2(placed(control.label, control.label_index), control.caption);
        }
    }

    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, container);
        QFETCH(QRect, rect);
        // Looks the control up as a plain QWidget, so one test serves labels, boxes and the
        // picture alike.
        QWidget *widget = FindControl<QWidget>(form_.get(), name.toLatin1().constData(), index);
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(widget->geometry(), rect);
        QVERIFY(widget->isVisible());
    }

    void contentsAndStacking() {
        QCOMPARE(LabelAt("Label1", 0)->text(), QStringLiteral("Player 1 HP"));
        QCOMPARE(LabelAt("Label1", 1)->text(), QStringLiteral("Player 2 HP"));
        QCOMPARE(LabelAt("Label2")->text(), QStringLiteral("Beans"));
        for (const char *name : {"txtPlayer1HP", "txtPlayer2HP", "txtBeans"}) {
            QVERIFY(Box(name)->text().isEmpty());
        }
        // Three characters are enough for 255, the highest value the box keeps. The limit alone
        // would still let 999 through, so the range rule is tested apart in
        // typingKeepsFieldsInRange().
        QCOMPARE(Box("txtBeans")->maxLength(), 3);
        // 32767 is QLineEdit's default limit. The hit-point boxes may not go below it, and the
        // "long" paste further down needs more.
        QVERIFY(Box("txtPlayer1HP")->maxLength() >= 32767);
        // At its own size, and twice as fine on a high-density screen.
        const QPixmap picture = LabelAt("Image1")->pixmap();
        // Measured in device-independent pixels: at a ratio of 2 the pixmap holds 108 by 108 real
        // pixels but still takes up 54 by 54 in the window.
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(54, 54));
        QCOMPARE(picture.devicePixelRatio(), form_->devicePixelRatioF());
        // "Beans" lies over the right end of "Player 1 HP".
        const QWidget *picture1 = Find<QWidget>("Picture1");
        // Qt keeps sibling widgets in stacking order in children(), the topmost last, so a higher
        // index means drawn over the other.
        const QObjectList order = picture1->children();
        QVERIFY(order.indexOf(LabelAt("Label2")) > order.indexOf(LabelAt("Label1", 0)));
        // The point (150, 12) lies inside both labels: the first Label1 covers x 64 to 152 and
        // Label2 starts at 144. childAt() returns the one on top.
        QCOMPARE(picture1->childAt(QPoint(150, 12)), LabelAt("Label2"));
    }

    // Every field's label text and box shows whole inside the client area;
    // only Picture1's empty right end and the empty end of Label2 reach past
    // it. In English and in every language shipped; run also at
    // QT_SCALE_FACTOR=2.
    void nothingIsCutOff_data() {
        QTest::addColumn<QString>("locale");
        // The list includes the locale "C", which stands for the English text built into the
        // program.
        for (const QString &locale : testing::EnglishAndShippedLanguages()) {
            QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void nothingIsCutOff() {
        QFETCH(QString, locale);
        Translations translations(QLocale(locale),
                                  QStringList{QStringLiteral(KORVANE_TRANSLATIONS_DIR)}, {});
        // For "C" no translation may be loaded, and for each shipped language one must be. Without
        // this check a missing translation file would let the row measure English text.
        QCOMPARE(translations.ProgramLoaded(), locale != QLatin1String("C"));
        translations.Install();
        // The form from init() was built before the translations were installed, so a new one is
        // needed to show the translated captions.
        form_ = std::make_unique<MainForm>(MainFormPorts{&dialog_, &messages_, &files_});
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        const QWidget *client = form_->centralWidget();
        const QRect inside = client->rect();
        for (const FieldControl &control : kFieldControls) {
            const QString caption = LabelAt(control.label, control.label_index)->text();
            QCOMPARE(caption, QCoreApplication::translate("korvane::MainForm", control.caption));
            // Equal to the English caption in "C" and different from it in each other language, so
            // a caption left untranslated fails here.
            QCOMPARE(caption == QString::fromUtf8(control.caption), locale == QLatin1String("C"));
            QLineEdit *box = Box(control.text_box);
            // The box's corner is mapped up to the client area, as its own position is relative to
            // Picture1.
            QVERIFY2(inside.contains(QRect(box->mapTo(client, QPoint(0, 0)), box->size())),
                     control.text_box);
            // Leaves at least four pixels of the box's height beside the line of text. For a box
            // 19 pixels high the font may be at most 15.
            QVERIFY2(box->fontMetrics().height() <= box->height() - 4, control.text_box);
        }
        // Each label's text, the fields' and the others'.
        for (QLabel *label : form_->findChildren<QLabel *>()) {
            // Skips labels that carry no text, such as the one that shows the picture.
            if (label->text().isEmpty()) {
                continue;
            }
            const QFontMetrics metrics = label->fontMetrics();
            // Measures the space the text takes, not the label, since Label2 itself reaches past
            // the window. Label2 starts at x 152 of the client area, which leaves 202 - 152 = 50
            // pixels for its text.
            const QRect text(label->mapTo(client, QPoint(0, 0)),
                             QSize(metrics.boundingRect(label->text()).width(), metrics.height()));
            QVERIFY2(text.width() <= label->width(), qPrintable(label->text()));
            QVERIFY2(text.height() <= label->height(), qPrintable(label->text()));
            QVERIFY2(inside.contains(text), qPrintable(label->text()));
        }
    }

    void accessibleNames() {
        const std::pair<const char *, const char *> names[] = {
            {"txtPlayer1HP", "Player 1 HP"},
            {"txtPlayer2HP", "Player 2 HP"},
            {"txtBeans", "Beans"},
            {"Picture1", "Save state values"},
            {"Image1", "Korvane - Quellmark picture"}};
        for (const auto &[control, name] : names) {
            // Asks for the name the way assistive software receives it. A box has no caption of
            // its own, so it must be given the name of the label beside it; the two picture
            // controls show no text at all and still need one.
            QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(Find<QWidget>(control));
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(name));
        }
    }

    // The desktop finds the window's entry by the desktop file name (the
    // app id on Wayland) and by WM_CLASS on X11 (StartupWMClass).
    void applicationIdentityMatchesTheDesktopEntry() {
        // The test has its own main(), so the identity has to be set here before it can be
        // compared.
        SetApplicationIdentity();
        QFile entry(QStringLiteral(KORVANE_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(entry.readAll());
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(entry).fileName());
        // The line feeds on both sides make this a match of the whole line. Without the last one,
        // an entry whose class merely begins with the application's name would pass.
        QVERIFY2(text.contains(QStringLiteral("\nStartupWMClass=") +
                               QCoreApplication::applicationName() + QLatin1Char('\n')),
                 qPrintable(text));
    }

    void tabOrderStartsAtThePicture() {
        QWidget *picture1 = Find<QWidget>("Picture1");
        // The rest of the test counts its steps from here: the picture has the focus before the
        // first Tab.
        QCOMPARE(QApplication::focusWidget(), picture1);
        // The boxes in the order of the window's table, then round again.
        QList<QWidget *> forward;
        for (const FieldControl &control : kFieldControls) {
            forward << Box(control.text_box);
        }
        // Two more steps after the last box: Tab returns to the picture and then goes on to the
        // first box, where the walk backwards begins.
        forward << picture1 << forward.front();
        for (QWidget *expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // Starting from the first box, Shift+Tab passes the picture, then wraps to the last box
        // and the one before it.
        const QList<QWidget *> backward = {picture1, Box(kFieldControls.back().text_box),
                                           Box(kFieldControls[kFieldCount - 2].text_box)};
        for (QWidget *expected : backward) {
            // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    void menus() {
        const QList<QAction *> bar = form_->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1]->text(), QStringLiteral("Help"));
        QCOMPARE(bar[0]->menu()->objectName(), QStringLiteral("mnuFile"));
        QCOMPARE(bar[1]->menu()->objectName(), QStringLiteral("mnuHelp"));
        const std::pair<const char *, const char *> entries[] = {{"mnuLoad", "&Load"},
                                                                 {"mnuSave", "&Save"},
                                                                 {"mnuExit", "E&xit"},
                                                                 {"mnuAbout", "About"}};
        for (const auto &[name, caption] : entries) {
            QCOMPARE(Action(name)->text(), QString::fromLatin1(caption));
            // The commands have no key combination of their own; by keyboard they are reached
            // through the menus.
            QVERIFY(Action(name)->shortcut().isEmpty());
            QVERIFY(!Action(name)->isSeparator());
            QVERIFY(!Action(name)->isCheckable());
        }
        // Compares the actions themselves, so this covers their order and also that no separator
        // or further entry lies between them.
        QCOMPARE(bar[0]->menu()->actions(),
                 (QList<QAction *>{Action("mnuLoad"), Action("mnuSave"), Action("mnuExit")}));
        QCOMPARE(bar[1]->menu()->actions(), QList<QAction *>{Action("mnuAbout")});
        // The ampersand in "&File" makes Alt+F. "Help" and "About" have none, so their mnemonic is
        // empty.
        QCOMPARE(QKeySequence::mnemonic(bar[0]->text()), QKeySequence(Qt::ALT | Qt::Key_F));
        QVERIFY(QKeySequence::mnemonic(bar[1]->text()).isEmpty());
        QVERIFY(QKeySequence::mnemonic(Action("mnuAbout")->text()).isEmpty());
        QVERIFY(!Action("mnuSave")->isEnabled());
        QVERIFY(Action("mnuLoad")->isEnabled());
        QVERIFY(Action("mnuExit")->isEnabled());
    }

    // Save has nothing to write into before a Load, from the window's
    // first showing on.
    void saveIsDisabledBeforeTheWindowFirstShows() {
        // Needs a window of its own, because init() has already shown form_.
        const MainForm unshown(MainFormPorts{&dialog_, &messages_, &files_});
        QVERIFY(!unshown.isVisible());
        const auto *save = unshown.findChild<QAction *>(QStringLiteral("mnuSave"));
        QVERIFY(save != nullptr);
        QVERIFY(!save->isEnabled());
    }

    void altFThenLLoads() {
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 9}, {"Player1HP", 8}, {"Player2HP", 7}}));
        // Sent to the window, where Alt+F opens the File menu. The L then goes to the open menu,
        // as a popup takes the keys while it is shown.
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
        QMenu *file = Find<QMenu>("mnuFile");
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_L);
        QTRY_COMPARE(dialog_.shown, 1);
        // The 9 comes from the prepared state, which proves that the key chose Load and that the
        // file was read.
        QCOMPARE(Box("txtBeans")->text(), QStringLiteral("9"));
        QVERIFY(Action("mnuSave")->isEnabled());
    }

    // Measured on the window as drawn: every text box's edge stands out
    // from the window around it, and the keyboard focus shows on Picture1
    // once the keyboard brought it there, but not at start.
    void edgesAndFocusShowInEveryScheme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
    }

    void edgesAndFocusShowInEveryScheme() {
        QFETCH(QPalette, palette);
        // Applies to the existing window too; the events are processed before the first grab so
        // that the widgets are drawn in the new colours.
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        // Draws the window again on each call, so it sees the current focus. Positions are in
        // logical pixels and are scaled to the image: at a ratio of 2, the point (10, 20) is read
        // at (20, 40).
        const auto colour_at = [this](QWidget *widget, QPoint at) {
            const QImage image = form_->grab().toImage();
            const QPoint p = widget->mapTo(form_.get(), at) * image.devicePixelRatio();
            return image.pixelColor(p);
        };
        // The edge's pixel, against the window's two pixels to its left.
        const auto edge_contrast = [&](QLineEdit *box) {
            // Halfway down the left edge, away from the corners. For a box 19 pixels high this is
            // (0, 9), compared with (-2, 9) on the picture behind it.
            const QPoint middle(0, box->height() / 2);
            return ContrastRatio(colour_at(box, middle), colour_at(box, middle - QPoint(2, 0)));
        };
        QWidget *picture = form_->findChild<QWidget *>(QStringLiteral("Picture1"));
        // On the top row of Picture1, where the focus shows. The labels and the image start at y
        // 8, so neither this point nor the one at y 4 meets any text.
        const QPoint frame_top(100, 0);
        const QPoint below_frame(100, 4);

        QCOMPARE(QApplication::focusWidget(), picture);
        // A ratio of 1 means equal colours, so below 1.1 the frame can't be told from the area
        // under it. The focus is on the picture already but must not show before the keyboard is
        // used.
        QVERIFY2(
            ContrastRatio(colour_at(picture, frame_top), colour_at(picture, below_frame)) < 1.1,
            "the focus shows before any key");
        for (const FieldControl &control : kFieldControls) {
            const char *name = control.text_box;
            QVERIFY2(edge_contrast(Box(name)) >= kVisibleEdgeContrast, name);
            // Checks the scheme's own text and base colours, which the boxes are read by, apart
            // from what is drawn.
            QVERIFY(ContrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)) >=
                    kReadableContrast);
        }
        // Round the tab order: each box while it has the focus, then the
        // picture again.
        for (const FieldControl &control : kFieldControls) {
            const char *name = control.text_box;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Box(name));
            // Measured again because a focused box may be drawn differently, and its edge must
            // stay visible then too.
            QVERIFY2(edge_contrast(Box(name)) >= kVisibleEdgeContrast, name);
        }
        // From the last box Tab comes back to the picture, now by keyboard, so the same two pixels
        // that were alike at the start must differ.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picture);
        QVERIFY(ContrastRatio(colour_at(picture, frame_top), colour_at(picture, below_frame)) >=
                kVisibleEdgeContrast);
    }

    void f10OpensTheFileMenu() {
        Box("txtPlayer1HP")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        // Waits for the popup instead of checking at once, as a menu may open only after events
        // have been processed.
        QTRY_COMPARE(QApplication::activePopupWidget(), form_->findChild<QMenu *>("mnuFile"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), form_->findChild<QMenu *>("mnuHelp"));
        // Help and About have no access key: Enter there chooses About.
        QCOMPARE(form_->findChild<QMenu *>("mnuHelp")->activeAction(), Action("mnuAbout"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(Box("txtPlayer1HP")->text(), QString());  // the key typed nothing
    }

    // Escape from the menu, then from the bar, or a command chosen there:
    // the keys reach the box they came from again, however the menu was
    // opened.
    void escapeLeavesTheMenuBarForTheBox_data() {
        // The keys are kept as int so that they fit a data column; the test turns them back into
        // Qt::Key.
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Alt+F, Escape, Escape")
            << QList<int>{Qt::Key_F, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("Alt+F, Escape, Alt+F, Escape, Escape")
            << QList<int>{Qt::Key_F, Qt::Key_Escape, Qt::Key_F, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("F10, Right, Escape, Escape")
            << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape};
        // A command chosen from the menu that F10 opened.
        QTest::newRow("F10, Down, Return")
            << QList<int>{Qt::Key_F10, Qt::Key_Down, Qt::Key_Return};
    }
    void escapeLeavesTheMenuBarForTheBox() {
        QFETCH(QList<int>, keys);
        Box("txtPlayer1HP")->setFocus();
        for (const int key : keys) {
            // QTest sends a key to the widget it is given, so the target is chosen anew for each
            // key: the open popup if there is one, as on a real desktop, else the widget with the
            // focus.
            QWidget *target = QApplication::activePopupWidget() != nullptr
                                  ? QApplication::activePopupWidget()
                                  : QApplication::focusWidget();
            // Among the keys in these rows, F is the one pressed with Alt.
            QTest::keyClick(target, static_cast<Qt::Key>(key),
                            key == Qt::Key_F ? Qt::AltModifier : Qt::NoModifier);
            // Lets the menu open or close and the focus move before the next key looks for its
            // target.
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(QApplication::focusWidget(), Box("txtPlayer1HP"));
        // Typing shows that the keys arrive at the box, which the focus check alone doesn't. The
        // box was empty, so one 7 must be its whole text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(Box("txtPlayer1HP")->text(), QStringLiteral("7"));
    }

    void disabledSaveCantBeChosen() {
        // The file exists but is never loaded, so a Save that ran would have something to damage
        // and the byte comparison could show it.
        const std::string name = PutSaveState({{"Beans", 1}, {"Player1HP", 1}, {"Player2HP", 1}});
        const std::vector<std::uint8_t> before = files_.Bytes(name);
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
        QMenu *file = Find<QMenu>("mnuFile");
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_S);
        // The second way to choose the entry, after its access key. actionGeometry() is relative
        // to the menu, as is the position that mouseClick() takes.
        QTest::mouseClick(file, Qt::LeftButton, {},
                          file->actionGeometry(Action("mnuSave")).center());
        QCOMPARE(files_.opens(), 0);
        QVERIFY(files_.Bytes(name) == before);
        QVERIFY(messages_.shown.empty());
        // The menu is still open because nothing in it was chosen.
        file->close();
    }

    // Typed text, the text the rule leaves, and the value a save stores.
    void typingKeepsFieldsInRange_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        const auto row = [](const char *box, const char *typed, const char *shown, int saved) {
            QTest::addRow("%s \"%s\"", box, typed) << box << typed << shown << saved;
        };
        row("txtBeans", "abc", "abc", 0);
        row("txtBeans", "-", "-", 0);
        // The lone "-" is left standing since it may begin a number; with the 5 the text reads
        // below 0 and becomes "0".
        row("txtBeans", "-5", "0", 0);
        // Together with the next row this fixes how halves are rounded, to the even neighbour: 1.5
        // gives 2 and 2.5 also gives 2.
        row("txtBeans", "1.5", "1.5", 2);
        row("txtBeans", "2.5", "2.5", 2);
        row("txtBeans", "255", "255", 255);
        row("txtBeans", "256", "255", 255);
        // The rule acts after each key: "99" is in range, then "999" is held at 255.
        row("txtBeans", "999", "255", 255);
        row("txtBeans", "1234", "123", 123);  // the fourth character is refused
        for (const char *box : {"txtPlayer1HP", "txtPlayer2HP"}) {
            row(box, "abc", "1bc", 1);  // "a" becomes "1" at once, then "bc" follows
            row(box, "-5", "15", 15);   // "-" becomes "1" at once, then "5" follows
            row(box, "0", "1", 1);
            row(box, "1.5", "1.5", 2);
            // The value is read from the front up to the first character that doesn't belong to a
            // number, so the letters stay in the box but don't count.
            row(box, "12abc", "12abc", 12);
            // The comma ends the number, so 1 is stored. As a decimal sign it would have given 2.
            row(box, "1,9", "1,9", 1);
            row(box, "32767", "32767", 32767);
            row(box, "32768", "32767", 32767);
            // Passes "10000" unchanged and is held at 32767 when the sixth digit arrives.
            row(box, "100000", "32767", 32767);
        }
    }

    void typingKeepsFieldsInRange() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        // A file must be loaded first, since Save is disabled until then. The starting values
        // differ from most results, so that a save is seen to write.
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 0}, {"Player1HP", 1}, {"Player2HP", 1}}));
        Action("mnuLoad")->trigger();
        QLineEdit *edit = Box(box.toLatin1().constData());
        edit->setFocus();
        edit->selectAll();  // the first key replaces the loaded text
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);

        Action("mnuSave")->trigger();
        const int value = Stored("/saves/game.zs1", box);
        QCOMPARE(value, saved);
        QVERIFY(messages_.shown.empty());
    }

    void deletingAndPasting() {
        QLineEdit *hp = Box("txtPlayer1HP");
        // No file is loaded in this test: the range rule holds in an empty window too.
        hp->setText(QStringLiteral("7"));
        hp->setFocus();
        // Puts the cursor behind the 7 without selecting, so that Backspace has a character to
        // delete.
        hp->end(false);
        QTest::keyClick(hp, Qt::Key_Backspace);
        QCOMPARE(hp->text(), QStringLiteral("1"));  // a hit-point box can't be emptied

        QApplication::clipboard()->setText(QStringLiteral("-5"));
        hp->selectAll();
        hp->paste();
        // The paste arrives as one change, so "-5" is judged whole and becomes "1". Typed key by
        // key the same text ends as "15".
        QCOMPARE(hp->text(), QStringLiteral("1"));

        QLineEdit *beans = Box("txtBeans");
        beans->clear();
        QApplication::clipboard()->setText(QStringLiteral("98765"));
        beans->paste();
        QCOMPARE(beans->text(), QStringLiteral("255"));  // "987" pasted, then held at 255
        beans->selectAll();
        beans->cut();
        // Unlike the hit-point boxes, the Beans box may be left empty; it reads as 0 when saved.
        QCOMPARE(beans->text(), QString());
    }

    // Text pasted from another program into a hit-point box: the box keeps
    // it whole, however long or however many lines, and Save writes the
    // number that its text reads.
    void aPasteIntoAHitPointBoxIsSavedAsItReads_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        // QLineEdit's default limit would cut this paste and change its value.
        const QString long_paste = QString(40000, QLatin1Char('0')) + QLatin1Char('5');
        QTest::newRow("long") << QStringLiteral("txtPlayer2HP") << long_paste << long_paste << 5;
        // Line feeds and carriage returns are skipped as blanks are: the box
        // shows them as spaces.
        QTest::newRow("line feed") << QStringLiteral("txtPlayer1HP") << QStringLiteral("1\n2")
                                   << QStringLiteral("1\n2") << 12;
        QTest::newRow("CR LF") << QStringLiteral("txtPlayer1HP") << QStringLiteral("1\r\n2")
                               << QStringLiteral("1\r\n2") << 12;
        QTest::newRow("carriage return") << QStringLiteral("txtPlayer2HP")
                                         << QStringLiteral("4\r2") << QStringLiteral("4\r2") << 42;
        QTest::newRow("trailing line feed")
            << QStringLiteral("txtPlayer2HP") << QStringLiteral("300\n") << QStringLiteral("300\n")
            << 300;
        // Read across the line feed the text is 400001, which is over the limit, so the box's text
        // is replaced at once and the line feed goes with it.
        QTest::newRow("above the maximum")
            << QStringLiteral("txtPlayer1HP") << QStringLiteral("40000\n1")
            << QStringLiteral("32767") << 32767;
    }

    void aPasteIntoAHitPointBoxIsSavedAsItReads() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        const std::string name = PutSaveState({{"Beans", 1}, {"Player1HP", 1}, {"Player2HP", 1}});
        dialog_.answers.push_back(name);
        Action("mnuLoad")->trigger();
        QApplication::clipboard()->setText(pasted);
        QLineEdit *hp = Box(box.toLatin1().constData());
        hp->selectAll();
        // Goes through the clipboard and the box's own paste, over the selected text, as a user's
        // paste would. setText() would not take that path.
        hp->paste();
        QCOMPARE(hp->text(), shown);

        Action("mnuSave")->trigger();
        const int value = Stored(name, box);
        QCOMPARE(value, saved);
    }

    void theTitleMarksUnsavedEdits() {
        // Reads the title from the window handle, where the marker is already put in or left out
        // by Qt, not the text that the form sets.
        const auto title = [this] { return form_->windowHandle()->title(); };
        const QString plain = QStringLiteral("Korvane - Quellmark");
        const QString marked = QStringLiteral("Korvane - Quellmark*");
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}}));
        Action("mnuLoad")->trigger();
        QCOMPARE(title(), plain);

        QLineEdit *beans = Box("txtBeans");
        beans->setFocus();
        beans->selectAll();
        QTest::keyClicks(beans, QStringLiteral("7"));
        QCOMPARE(title(), marked);
        QTest::keyClick(beans, Qt::Key_Backspace);
        QTest::keyClicks(beans, QStringLiteral("5"));
        // The marker follows the values and not whether something was typed: 5 became 7 and then 5
        // again, so nothing is left to save.
        QCOMPARE(title(), plain);  // the value the file holds again
        QTest::keyClicks(beans, QStringLiteral("0"));
        QCOMPARE(title(), marked);
        // After saving, 50 is the value to compare with, so the marker goes although the box
        // hasn't changed.
        Action("mnuSave")->trigger();
        QCOMPARE(title(), plain);
        QCOMPARE(Stored("/saves/game.zs1", "txtBeans"), 50);
        // A stored 0 is shown as 1: Save would change it, so it counts.
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 5}, {"Player1HP", 0}, {"Player2HP", 20}}));
        // The title is marked right after the load, with no key pressed.
        Action("mnuLoad")->trigger();
        QCOMPARE(title(), marked);
    }

    // Once a file is loaded, leaving a box shows the value that Save writes.
    void leavingABoxShowsTheValueThatSaveWrites_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The point is a decimal sign and not a thousands separator, so "1.000" is one. Leaving
        // the box makes this visible before the user saves.
        QTest::newRow("German thousands") << "txtPlayer1HP"
                                          << "1.000"
                                          << "1";
        QTest::newRow("decimals") << "txtPlayer2HP"
                                  << "1.5"
                                  << "2";
        // Shows 2 because the comma ends the number there.
        QTest::newRow("a comma") << "txtPlayer1HP"
                                 << "2,5"
                                 << "2";
        // Full-width digits, as East Asian input methods can produce them, count as ordinary
        // digits and are shown as such afterwards.
        QTest::newRow("full-width digits") << "txtPlayer1HP"
                                           << "１２３"
                                           << "123";
        QTest::newRow("full-width Beans") << "txtBeans"
                                          << "１２"
                                          << "12";
        QTest::newRow("full-width decimals") << "txtPlayer2HP"
                                             << "１．５"
                                             << "2";
        // The ideographic space is skipped like a blank, so the digits around it join to 12.
        QTest::newRow("an ideographic space") << "txtBeans"
                                              << "１　２"
                                              << "12";
        QTest::newRow("emptied Beans") << "txtBeans"
                                       << ""
                                       << "0";
    }

    void leavingABoxShowsTheValueThatSaveWrites() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}}));
        Action("mnuLoad")->trigger();
        QLineEdit *edit = Box(box.toLatin1().constData());
        edit->setFocus();
        edit->selectAll();
        if (typed.isEmpty()) {
            // Typing an empty string would send no key and leave the loaded value, so the selected
            // text is deleted instead.
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (typed.front().unicode() > 0x7F) {
            // As an input method hands over what it composed.
            QInputMethodEvent composed;
            // The whole text arrives in one commit and replaces the selection, without single key
            // presses.
            composed.setCommitString(typed);
            QApplication::sendEvent(edit, &composed);
        } else {
            QTest::keyClicks(edit, typed);
        }
        QCOMPARE(edit->text(), typed);  // as typed while the box has the focus
        QTest::keyClick(edit, Qt::Key_Tab);
        // The text is rewritten when the box loses the focus, so wait for that before reading it.
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), shown);

        Action("mnuSave")->trigger();
        const int value = Stored("/saves/game.zs1", box);
        // Compares the stored number with the text shown before the save, so display and file
        // can't drift apart.
        QCOMPARE(QString::number(value), shown);
    }

    // A box's own context menu takes the focus for a moment: the box then
    // loses it for a popup, and keeps its text as typed, for the user to go
    // on editing it. The focus event is sent as Qt sends it: a real menu on
    // the offscreen platform may take the window's activation with it.
    void aBoxsContextMenuLeavesItsTextAsTyped() {
        dialog_.answers.push_back(
            PutSaveState({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}}));
        Action("mnuLoad")->trigger();
        QLineEdit *edit = Box("txtPlayer2HP");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("1.5"));
        QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
        // Delivered directly to the box, which handles it but keeps the real focus. That is why
        // the Tab below can still leave it.
        QApplication::sendEvent(edit, &to_menu);
        QCOMPARE(edit->text(), QStringLiteral("1.5"));
        // Leaving the box for good shows the value that Save writes.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_COMPARE(edit->text(), QStringLiteral("2"));
    }

    void loadWithoutANameShowsTheMessage() {
        // No value stands for a dialog that was closed without a file name.
        dialog_.answers.push_back(std::nullopt);
        Action("mnuLoad")->trigger();
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(messages_.shown[0], NoFileMessage());
        // A Load that brought no file must not leave Save enabled, as there is still nothing to
        // write into.
        QVERIFY(!Action("mnuSave")->isEnabled());
    }

    void loadShowsLowHitPointsAsOneAndSaveWritesThem() {
        const std::string name =
            PutSaveState({{"Beans", 200}, {"Player1HP", 0}, {"Player2HP", -1}});
        dialog_.answers.push_back(name);
        Action("mnuLoad")->trigger();
        QCOMPARE(Box("txtBeans")->text(), QStringLiteral("200"));
        QCOMPARE(Box("txtPlayer1HP")->text(), QStringLiteral("1"));
        QCOMPARE(Box("txtPlayer2HP")->text(), QStringLiteral("1"));

        Action("mnuSave")->trigger();
        QCOMPARE(Stored(name, "txtBeans"), 200);
        QCOMPARE(Stored(name, "txtPlayer1HP"), 1);
        QCOMPARE(Stored(name, "txtPlayer2HP"), 1);
        // The count is still that of the Load: Save writes back to the loaded file.
        QCOMPARE(dialog_.shown, 1);  // Save asks nothing
    }

    // What a file manager drops on the window, onto the picture or onto a
    // text box: one file on this computer is opened as File > Load opens
    // one, by the bytes of its address's path; a file on another computer
    // is told; nothing else is taken, not an address that would lead to
    // another file than it names (the files it would lead to are there).
    void droppingAFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("opened");  // the name opened; empty: none
        QTest::addColumn<QString>("message");    // a part of the message; empty: none
        const QUrl state = QUrl::fromLocalFile(QStringLiteral("/saves/game.zs1"));
        const QUrl other = QUrl::fromLocalFile(QStringLiteral("/saves/other.zs1"));
        // Strict mode keeps QUrl from repairing an address, so the percent signs reach the window
        // as they are written in the rows.
        const auto url = [](const QString &address) {
            return QList<QUrl>{QUrl(address, QUrl::StrictMode)};
        };
        const QByteArray game = "/saves/game.zs1";
        QTest::newRow("one file on the picture")
            << "Picture1" << QList<QUrl>{state} << "" << true << game << "";
        QTest::newRow("one file on a text box")
            << "txtBeans" << QList<QUrl>{state} << "" << true << game << "";
        QTest::newRow("one slash after the scheme")
            << "Picture1" << url("file:/saves/game.zs1") << "" << true << game << "";
        QTest::newRow("a relative path")
            << "Picture1" << url("file:saves/game.zs1") << "" << false << QByteArray() << "";
        // %2F is a slash inside one name. Decoded carelessly, the address would lead to
        // /saves/sub/game.zs1, which the test puts in place so that opening it would be noticed.
        QTest::newRow("a slash inside a name") << "Picture1" << url("file:///saves/sub%2Fgame.zs1")
                                               << "" << false << QByteArray() << "";
        QTest::newRow("a slash inside a name, lower case")
            << "txtBeans" << url("file:///saves%2fgame.zs1") << "" << false << QByteArray() << "";
        QTest::newRow("localhost")
            << "Picture1" << url("file://localhost/saves/game.zs1") << "" << true << game << "";
        // A host name in a file address may be the computer's own, and then the file is local like
        // one without a host.
        QTest::newRow("this computer's name")
            << "Picture1" << url("file://" + QSysInfo::machineHostName() + "/saves/game.zs1") << ""
            << true << game << "";
#ifndef Q_OS_WIN
        // %FF is a single byte that isn't valid UTF-8. Taken through QString it would become
        // U+FFFD, the bytes EF BF BD, and lead to the other file that the test stores under that
        // name.
        QTest::newRow("a name that isn't UTF-8")
            << "Picture1" << url("file:///saves/u%FF.zs1") << "" << true
            << QByteArray("/saves/u\xff.zs1") << "";
        // Accepted although nothing is opened: the window takes the drop in order to show the
        // message.
        QTest::newRow("another computer, named home")
            << "Picture1" << url("file://home/saves/game.zs1") << "" << true << QByteArray()
            << "is on another computer";
        // Everything after the NUL would be lost in a C string, leaving /saves/game.zs1, which
        // exists here. The drop is taken and told, and no file is opened.
        QTest::newRow("a NUL in the name")
            << "Picture1" << url("file:///saves/game.zs1%00.txt") << "" << true << QByteArray()
            << "holds a NUL character";
#endif
        QTest::newRow("two files")
            << "Picture1" << QList<QUrl>{state, other} << "" << false << QByteArray() << "";
        QTest::newRow("two files on a text box")
            << "txtPlayer1HP" << QList<QUrl>{state, other} << "" << false << QByteArray() << "";
        QTest::newRow("a web address") << "Picture1" << url("https://example.org/game.zs1") << ""
                                       << false << QByteArray() << "";
        // Plain text that happens to be a path isn't a file, so the window leaves it alone.
        QTest::newRow("text") << "Picture1" << QList<QUrl>{} << "/saves/game.zs1" << false
                              << QByteArray() << "";
    }

    void droppingAFile() {
        QFETCH(QString, target);
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, opened);
        QFETCH(QString, message);
        // Besides the files that rows should open, these are the ones a wrongly decoded address
        // would reach. They all hold the same values, so names_opened below is what tells which
        // one was read.
        for (const std::string name :
             {"/saves/game.zs1", "/saves/u\xff.zs1", "/saves/u\xef\xbf\xbd.zs1",
              "/saves/sub/game.zs1", "saves/game.zs1"}) {
            std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize);
            SetFieldValues(bytes, {{"Beans", 42}, {"Player1HP", 7}, {"Player2HP", 9}});
            files_.Put(name, {bytes});
        }
        std::vector<std::string> names_opened;
        // Records the name byte for byte on each open, so a second or a wrong open shows in the
        // comparison.
        files_.on_open = [&](const std::string &name, FileOpenMode) {
            names_opened.push_back(name);
        };
        QWidget *widget = form_->findChild<QWidget *>(target);
        QVERIFY(widget != nullptr);
        QMimeData data;
        if (!urls.isEmpty()) {
            // File managers give the addresses as text too.
            data.setUrls(urls);
            // A line edit accepts dropped text by itself. With the addresses given as text too, a
            // box that fell back on that would fill up, and the check for empty boxes would catch
            // it.
            QStringList lines;
            for (const QUrl &address : urls) {
                lines << address.toString();
            }
            data.setText(lines.join(QLatin1Char('\n')));
        } else {
            data.setText(text);
        }
        const QPointF at(widget->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent even when the enter event was refused, so that the drop handling has to refuse on
        // its own.
        QApplication::sendEvent(widget, &drop);
        QCOMPARE(drop.isAccepted(), accepted);

        const bool loaded = !opened.isEmpty();
        const QStringList texts{Box("txtBeans")->text(), Box("txtPlayer1HP")->text(),
                                Box("txtPlayer2HP")->text()};
        QCOMPARE(texts, loaded ? QStringList({"42", "7", "9"}) : QStringList({"", "", ""}));
        QCOMPARE(Action("mnuSave")->isEnabled(), loaded);
        // Exactly one open for a loaded file and none in the other rows, not even an attempt for
        // those that end in a message.
        QCOMPARE(names_opened, loaded ? std::vector<std::string>{opened.toStdString()}
                                      : std::vector<std::string>{});
        QCOMPARE(dialog_.shown, 0);
        if (message.isEmpty()) {
            QVERIFY(messages_.shown.empty());
        } else {
            QCOMPARE(messages_.shown.size(), std::size_t{1});
            const QString shown = EditorMessageText(messages_.shown[0]);
            QVERIFY2(shown.contains(message), qPrintable(shown));
        }
        if (loaded) {
            // The dialog's name follows a dropped file as well, so it holds the file that is now
            // loaded.
            QCOMPARE(dialog_.file_name, opened.toStdString());
        }
    }

    void openingANamedFileReportsWhatLoadReports() {
        // Calls the form directly with a name, without a dialog or a drop. The file isn't there,
        // so the failure must be told and Save must stay disabled.
        form_->OpenFile("/saves/missing.zs1");
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QVERIFY(EditorMessageText(messages_.shown[0]).contains("does not exist"));
        QVERIFY(!Action("mnuSave")->isEnabled());
        // Trying to open a missing file must not create it.
        QVERIFY(!files_.Exists("/saves/missing.zs1"));
    }
};

// Supplies a main() that creates the QApplication and runs the slots in the order they are
// declared. The moc output is included below because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
