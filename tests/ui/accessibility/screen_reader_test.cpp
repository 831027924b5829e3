// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the main window tells a screen reader, caught as Qt's accessibility
// events on the offscreen platform, and the picture's single focus cue.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include "accessibility/menu_speech.h"
#include "fake_editor_ports.h"
#include "layout/field_controls.h"
#include "memory_file_access.h"
#include "save_state_fixture.h"
#include "widgets/appearance.h"
#include "windows/main_form.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// What the window told a screen reader, in order: the texts it spoke
// (announcements, and notifications as they showed) and the objects that
// got the focus, as "role: name".
QStringList spoken;
QStringList focused;

void RecordEvent(QAccessibleEvent *event) {
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (accessible == nullptr) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        spoken << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
    }
#endif
    if (event->type() == QAccessible::ObjectShow &&
        accessible->role() == QAccessible::Notification) {
        spoken << accessible->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::Focus) {
        const char *role = accessible->role() == QAccessible::MenuItem       ? "menu item"
                           : accessible->role() == QAccessible::EditableText ? "text"
                                                                             : "other";
        focused << QStringLiteral("%1: %2").arg(QLatin1String(role),
                                                accessible->text(QAccessible::Name));
    }
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private:
    FakeOpenFileDialog dialog_;
    FakeMessageDialog messages_;
    MemoryFileAccess files_;
    std::unique_ptr<MainForm> form_;

    QLineEdit *Box(const QString &name) const {
        QLineEdit *box = form_->findChild<QLineEdit *>(name);
        if (box == nullptr) {
            qFatal("no text box %s", qPrintable(name));
        }
        return box;
    }
    QWidget *Picture() const { return form_->findChild<QWidget *>(QStringLiteral("Picture1")); }

    // Whether the picture's focus rectangle shows, measured on the window as
    // drawn: its top edge against the picture just below it.
    bool PictureFocusShows() const {
        const QImage image = form_->grab().toImage();
        const auto colour_at = [&](QPoint at) {
            return image.pixelColor(Picture()->mapTo(form_.get(), at) * image.devicePixelRatio());
        };
        return ContrastRatio(colour_at(QPoint(100, 0)), colour_at(QPoint(100, 4))) >=
               kVisibleEdgeContrast;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QAccessible::installUpdateHandler(RecordEvent);
        // Where there is a bridge, it comes on once it has found its bus.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        }
    }

    void init() {
        form_ = std::make_unique<MainForm>(MainFormPorts{&dialog_, &messages_, &files_});
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        spoken.clear();
        focused.clear();
    }

    void cleanup() { form_.reset(); }

    // What a sighted user sees as the title's marker comes and goes, a
    // screen reader's user hears: the file's name without its folder, and
    // nothing for a Load or Save that did not succeed.
    void theResultOfLoadAndSaveIsSaid() {
        if (!QAccessible::isActive()) {
            QSKIP("Qt sends no accessibility events without a bridge, as offscreen");
        }
        std::vector<std::uint8_t> bytes = MakeSaveStateBytes(kShortestStateSize);
        files_.Put("/saves/game.zs1", {bytes});
        const auto choose = [this](const char *item) {
            form_->findChild<QAction *>(QLatin1String(item))->trigger();
        };
        dialog_.answers = {"/saves/game.zs1", "/saves/missing.zs1"};
        choose("mnuLoad");
        choose("mnuLoad");
        Box(QStringLiteral("txtBeans"))->setText(QStringLiteral("9"));
        choose("mnuSave");
        files_.faults.fail_flush = true;
        choose("mnuSave");
        QTRY_COMPARE(spoken, QStringList({"Loaded game.zs1.", "Saved."}));
        QTest::qWait(50);
        QCOMPARE(spoken.size(), 2);
    }

    void eachBoxDescribesItsRange_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("description");
        const auto row = [](const char *box, const char *description) {
            QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(description);
        };
        row("txtPlayer1HP", "1 to 32767");
        row("txtPlayer2HP", "1 to 32767");
        row("txtBeans", "0 to 255");
    }

    void eachBoxDescribesItsRange() {
        QFETCH(QString, box);
        QFETCH(QString, description);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Box(box));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // A screen reader reads a box's line as far as its text attribute runs
    // reach (Orca 43 does): each offset lies in one run over the whole text,
    // so the last character is read too. The same holds for a line edit
    // that Qt's own dialogs make.
    void aBoxReadsAsOneRunOfText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("four digits") << "txtPlayer1HP"
                                     << "1234";
        QTest::newRow("one digit") << "txtBeans"
                                   << "7";
        QTest::newRow("empty") << "txtPlayer2HP"
                               << "";
        QTest::newRow("a dialog's box") << ""
                                        << "good.zs1";
    }

    void aBoxReadsAsOneRunOfText() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QLineEdit other;
        QLineEdit *edit = box.isEmpty() ? &other : Box(box);
        edit->setText(text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(accessible != nullptr);
        QAccessibleTextInterface *reading = accessible->textInterface();
        QVERIFY(reading != nullptr);
        QVERIFY(accessible->editableTextInterface() != nullptr);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QCOMPARE(reading->characterCount(), text.size());
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            reading->attributes(offset, &start, &end);
            QCOMPARE(QStringLiteral("[%1,%2] at %3").arg(start).arg(end).arg(offset),
                     QStringLiteral("[0,%1] at %2").arg(text.size()).arg(offset));
            QCOMPARE(reading->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        }
        QCOMPARE(reading->text(0, reading->characterCount()), text);
    }

    // What a screen reader changes in a box goes through the field's rule
    // as typing does.
    void aBoxEditedByAScreenReaderKeepsItsRule() {
        QLineEdit *edit = Box(QStringLiteral("txtBeans"));
        edit->setText(QStringLiteral("25"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        accessible->editableTextInterface()->insertText(2, QStringLiteral("9"));
        QCOMPARE(edit->text(), QStringLiteral("255"));
        accessible->editableTextInterface()->replaceText(0, 3, QStringLiteral("999"));
        QCOMPARE(edit->text(), QStringLiteral("255"));
        accessible->editableTextInterface()->deleteText(0, 1);
        QCOMPARE(edit->text(), QStringLiteral("55"));
        accessible->textInterface()->setSelection(0, 0, 1);
        QCOMPARE(edit->selectedText(), QStringLiteral("5"));
    }

    // Typed text, and the texts spoken while it is typed: each time a rule
    // puts another text in place of the one typed, and only then, saying
    // which bound of which field the box now holds.
    void aCorrectionIsSpoken_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("spoken");
        const auto row = [](const char *box, const char *typed, const QStringList &spoken) {
            QTest::addRow("%s \"%s\"", box, typed)
                << QString::fromLatin1(box) << QString::fromLatin1(typed) << spoken;
        };
        row("txtBeans", "999", {"255, the most Beans can hold"});
        row("txtBeans", "-5", {"0, the least Beans can hold"});
        row("txtBeans", "25", {});
        row("txtBeans", "abc", {});
        row("txtPlayer1HP", "40000", {"32767, the most Player 1 HP can hold"});
        row("txtPlayer2HP", "0", {"1, the least Player 2 HP can hold"});
        // "a" becomes "1", then "bc" follows
        row("txtPlayer1HP", "abc", {"1, the least Player 1 HP can hold"});
        // the same text, heard twice
        row("txtPlayer2HP", "400009",
            {"32767, the most Player 2 HP can hold", "32767, the most Player 2 HP can hold"});
        row("txtPlayer1HP", "32767", {});
    }

    void aCorrectionIsSpoken() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, spoken);
        if (!QAccessible::isActive()) {
            QSKIP("Qt sends no accessibility events without a bridge, as offscreen");
        }
        QLineEdit *edit = Box(box);
        edit->setFocus(Qt::TabFocusReason);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        const QString range = accessible->text(QAccessible::Description);
        QTest::keyClicks(edit, typed);
        QCOMPARE(::spoken, spoken);
        QCOMPARE(accessible->text(QAccessible::Description), range);
    }

    // Going on to the next menu, Qt's menu bar gives the focus back to the
    // text box after it has highlighted the new menu's entry; the entry is
    // the last to get the focus all the same. Each menu reached is named,
    // once, after its entry has the focus.
    void theHighlightedMenuEntryKeepsTheFocus_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("named");
        const QKeyCombination alt_f(Qt::AltModifier, Qt::Key_F);
        QTest::newRow("F10") << QList<QKeyCombination>{Qt::Key_F10} << "menu item: File"
                             << QStringList{"File menu"};
        QTest::newRow("F10, Right") << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Right}
                                    << "menu item: About" << QStringList{"File menu", "Help menu"};
        QTest::newRow("F10, Right, Right")
            << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Right}
            << "menu item: Load" << QStringList{"File menu", "Help menu", "File menu"};
        QTest::newRow("F10, Down") << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Down}
                                   << "menu item: Load" << QStringList{"File menu"};
        QTest::newRow("Alt+F") << QList<QKeyCombination>{alt_f} << "menu item: Load"
                               << QStringList{"File menu"};
        QTest::newRow("Alt+F, Left")
            << QList<QKeyCombination>{alt_f, Qt::Key_Left} << "menu item: About"
            << QStringList{"File menu", "Help menu"};
        // Back on the bar's entry, and into the menu again; then off the bar
        // and back with F10: each menu opened is named.
        QTest::newRow("Alt+F, Escape, Alt+F")
            << QList<QKeyCombination>{alt_f, Qt::Key_Escape, alt_f} << "menu item: Load"
            << QStringList{"File menu", "File menu", "File menu"};
        QTest::newRow("Alt+F, Escape, Escape, F10")
            << QList<QKeyCombination>{alt_f, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_F10}
            << "menu item: File" << QStringList{"File menu", "File menu", "File menu"};
    }

    void theHighlightedMenuEntryKeepsTheFocus() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, focus);
        QFETCH(QStringList, named);
        if (!QAccessible::isActive()) {
            QSKIP("Qt sends no accessibility events without a bridge, as offscreen");
        }
        Box(QStringLiteral("txtPlayer1HP"))->setFocus();
        for (const QKeyCombination key : keys) {
            QWidget *target = QApplication::activePopupWidget() != nullptr
                                  ? QApplication::activePopupWidget()
                                  : QApplication::focusWidget();
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            // Escape closes the menu, or leaves the bar.
            QTRY_COMPARE(QApplication::activePopupWidget() != nullptr,
                         key.key() != Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        QTRY_COMPARE(focused.isEmpty() ? QString() : focused.last(), focus);
        QCOMPARE(spoken, named);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // The menu is named as its entry in the menu bar.
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
                 WithoutAccessKey(menu->menuAction()->text()));
        menu->close();
    }

    // A menu's name as the reader says it: the access key's mark goes, in
    // either of its forms, and a doubled ampersand is the text's own.
    void aMenuIsNamedWithoutItsAccessKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("leading") << "&File"
                                 << "File";
        QTest::newRow("inside") << "E&xit"
                                << "Exit";
        QTest::newRow("after the word") << "ファイル(&F)"
                                        << "ファイル";
        QTest::newRow("after a space") << "Datei (&D)"
                                       << "Datei";
        QTest::newRow("full-width brackets") << "ヘルプ（&H）"
                                             << "ヘルプ";
        QTest::newRow("doubled") << "Fish && &Chips"
                                 << "Fish & Chips";
        QTest::newRow("brackets of the text") << "Saves (2&&3)"
                                              << "Saves (2&3)";
        QTest::newRow("none") << "Help"
                              << "Help";
    }

    void aMenuIsNamedWithoutItsAccessKey() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(WithoutAccessKey(text), name);
    }

    // Keys pressed in a text box that the box leaves unused reach the
    // picture around it; its focus rectangle still shows only while the
    // picture itself has the focus.
    void onlyTheFocusedControlShowsTheFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift") << "txtPlayer1HP" << int{Qt::Key_Shift} << int{Qt::ShiftModifier};
        QTest::newRow("Alt") << "txtPlayer2HP" << int{Qt::Key_Alt} << int{Qt::AltModifier};
        QTest::newRow("Control") << "txtBeans" << int{Qt::Key_Control} << int{Qt::ControlModifier};
        QTest::newRow("Escape") << "txtBeans" << int{Qt::Key_Escape} << int{Qt::NoModifier};
    }

    void onlyTheFocusedControlShowsTheFocus() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The keyboard has been used on the picture: its rectangle shows.
        QTest::keyClick(Picture(), Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(PictureFocusShows());
        QLineEdit *edit = Box(box);
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(!PictureFocusShows());

        QTest::keyPress(edit, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(!PictureFocusShows(), "the picture shows the focus while the box has it");
        QTest::keyRelease(edit, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

        // Back on the picture, the rectangle shows again.
        Picture()->setFocus(Qt::BacktabFocusReason);
        QVERIFY(PictureFocusShows());
    }

    // Shift+Tab from a box to the box before it: the key press that moves
    // the focus leaves no rectangle around the picture.
    void shiftTabBetweenBoxesShowsOneFocus() {
        Box(QString::fromLatin1(kFieldControls.back().text_box))->setFocus(Qt::TabFocusReason);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(),
                 Box(QString::fromLatin1(kFieldControls[kFieldCount - 2].text_box)));
        QVERIFY2(!PictureFocusShows(), "the picture shows the focus while a box has it");
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
