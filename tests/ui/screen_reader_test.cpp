// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// What the main window tells a screen reader, caught as Qt's accessibility
// events on the offscreen platform, and the picture's single focus cue.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include "appearance.h"
#include "fake_editor_ports.h"
#include "field_controls.h"
#include "main_form.h"
#include "memory_file_access.h"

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

    // Typed text, and the texts spoken while it is typed: each time a rule
    // puts another text in place of the one typed, and only then.
    void aCorrectionIsSpoken_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("spoken");
        const auto row = [](const char *box, const char *typed, const QStringList &spoken) {
            QTest::addRow("%s \"%s\"", box, typed)
                << QString::fromLatin1(box) << QString::fromLatin1(typed) << spoken;
        };
        row("txtBeans", "999", {"255"});
        row("txtBeans", "-5", {"0"});
        row("txtBeans", "25", {});
        row("txtBeans", "abc", {});
        row("txtPlayer1HP", "40000", {"32767"});
        row("txtPlayer2HP", "0", {"1"});
        row("txtPlayer1HP", "abc", {"1"});                  // "a" becomes "1", then "bc" follows
        row("txtPlayer2HP", "400009", {"32767", "32767"});  // the same text, heard twice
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
    // the last to get the focus all the same.
    void theHighlightedMenuEntryKeepsTheFocus_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("focus");
        QTest::newRow("F10") << QList<QKeyCombination>{Qt::Key_F10} << "menu item: File";
        QTest::newRow("F10, Right")
            << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Right} << "menu item: About";
        QTest::newRow("F10, Right, Right")
            << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Right}
            << "menu item: Load";
        QTest::newRow("F10, Down")
            << QList<QKeyCombination>{Qt::Key_F10, Qt::Key_Down} << "menu item: Load";
        QTest::newRow("Alt+F") << QList<QKeyCombination>{QKeyCombination(Qt::AltModifier,
                                                                         Qt::Key_F)}
                               << "menu item: Load";
        QTest::newRow("Alt+F, Left")
            << QList<QKeyCombination>{QKeyCombination(Qt::AltModifier, Qt::Key_F), Qt::Key_Left}
            << "menu item: About";
    }

    void theHighlightedMenuEntryKeepsTheFocus() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, focus);
        if (!QAccessible::isActive()) {
            QSKIP("Qt sends no accessibility events without a bridge, as offscreen");
        }
        Box(QStringLiteral("txtPlayer1HP"))->setFocus();
        for (const QKeyCombination key : keys) {
            QWidget *target = QApplication::activePopupWidget() != nullptr
                                  ? QApplication::activePopupWidget()
                                  : QApplication::focusWidget();
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        }
        QCoreApplication::processEvents();
        QTRY_COMPARE(focused.isEmpty() ? QString() : focused.last(), focus);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // The menu is named as its entry in the menu bar.
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
                 menu->menuAction()->iconText());
        menu->close();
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
