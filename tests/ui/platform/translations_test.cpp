// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The program in each language it ships, and English where it has none:
// the menus, the captions, a message, the About window, and Qt's own
// buttons in the question box and the Open dialog. The translations are
// the ones this build made, loaded as the program loads them at start.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <system_error>
#include <vector>

#include "accessibility/menu_speech.h"
#include "adapters/editor_message_text.h"
#include "adapters/editor_window_adapter.h"
#include "adapters/message_dialog_adapter.h"
#include "adapters/open_file_dialog_adapter.h"
#include "fake_editor_ports.h"
#include "find_control.h"
#include "memory_file_access.h"
#include "platform/translations.h"
#include "save_state_fixture.h"
#include "save_state_io.h"
#include "shipped_languages.h"
#include "when_modal.h"
#include "windows/about_box.h"
#include "windows/about_command.h"
#include "windows/main_form.h"

namespace korvane::testing {
namespace {

std::unique_ptr<Translations> Load(const QString &locale) {
    return std::make_unique<Translations>(QLocale(locale),
                                          QStringList{QStringLiteral(KORVANE_TRANSLATIONS_DIR)},
                                          Translations::QtFolders());
}

// The About window closes for good, as it does between two About commands,
// so that the next one is made in the language installed then.
void CloseAboutWindow(QWidget *about) {
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *AboutWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<AboutBox *>(widget) != nullptr && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Every text that the main window and the About window show or tell a
// screen reader.
QStringList TextsShown(QWidget *window) {
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts << label->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        texts << button->text();
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        if (!action->text().isEmpty()) {
            texts << action->text();
        }
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        texts << widget->accessibleName() << widget->accessibleDescription();
    }
    texts << window->accessibleName();
    texts.removeAll(QString());
    return texts;
}

// Where a control draws in `window`: a label with a text that text, laid
// out as QLabel lays it out (its alignment, wrapped at its width when it
// wraps), so that a caption wider than its label reaches past it; any other
// control its whole area.
QRect Drawn(const QWidget *control, const QWidget *window) {
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    const auto *label = qobject_cast<const QLabel *>(control);
    if (label == nullptr || label->text().isEmpty()) {
        return area;
    }
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    return label->fontMetrics().boundingRect(label->contentsRect().translated(area.topLeft()),
                                             flags, label->text());
}

// Whether `upper` is drawn over `lower`: a later sibling is, and a child of
// a later sibling.
bool IsAbove(const QWidget *upper, const QWidget *lower) {
    while (upper->parentWidget() != lower->parentWidget()) {
        if (upper->parentWidget() == nullptr || lower->parentWidget() == nullptr) {
            return false;
        }
        upper = upper->parentWidget();
    }
    const QObjectList &siblings = upper->parentWidget()->children();
    return siblings.indexOf(upper) > siblings.indexOf(lower);
}

// A label without its own background lets what lies under it show.
bool IsOpaque(const QWidget *control) {
    return qobject_cast<const QLabel *>(control) == nullptr || control->autoFillBackground();
}

// What of a window's captions does not show whole: a text cut off by its
// own label or by the window's edge, one running into another control's
// text, box or button (or ending less than a space before it), or one under an opaque control
// drawn over it. The areas themselves may overlap, as the layout has them: only what is drawn
// counts.
QStringList CaptionsNotShownWhole(QWidget *window, const QRect &visible) {
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisible() && control->findChildren<QWidget *>().isEmpty()) {
            controls << control;
        }
    }
    QStringList faults;
    for (const QWidget *control : controls) {
        const auto *label = qobject_cast<const QLabel *>(control);
        const auto *button = qobject_cast<const QPushButton *>(control);
        const QString caption = label != nullptr    ? label->text()
                                : button != nullptr ? button->text()
                                                    : QString();
        if (caption.isEmpty()) {
            continue;
        }
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        QRect text = Drawn(control, window);
        if (button != nullptr) {
            // The bevel takes 2 pixels on each side.
            const int needed = button->fontMetrics().horizontalAdvance(caption) + 4;
            text = QRect(area.center().x() - needed / 2, area.y(), needed, area.height());
        }
        if (!area.contains(text)) {
            faults << QStringLiteral("\"%1\" is wider or taller than its control").arg(caption);
        }
        if (!visible.contains(text)) {
            faults << QStringLiteral("\"%1\" reaches past the window").arg(caption);
        }
        for (const QWidget *other : controls) {
            if (other == control) {
                continue;
            }
            const QRect other_area(other->mapTo(window, QPoint(0, 0)), other->size());
            // Two texts on a line read as one without a space between them
            // (the e-mail captions end in theirs).
            const int space = caption.endsWith(QLatin1Char(' '))
                                  ? 0
                                  : control->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            if (Drawn(other, window).intersects(text.adjusted(0, 0, space, 0))) {
                faults << QStringLiteral("\"%1\" runs into %2").arg(caption, other->objectName());
            } else if (IsAbove(other, control) && IsOpaque(other) && other_area.intersects(text)) {
                faults << QStringLiteral("\"%1\" lies under %2").arg(caption, other->objectName());
            }
        }
    }
    return faults;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    FakeOpenFileDialog dialog_;
    FakeMessageDialog messages_;
    MemoryFileAccess files_;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theProgramSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");  // the program's own texts
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("beans");
        QTest::addColumn<QString>("message");      // the first line of Load's without a name
        QTest::addColumn<QString>("type");         // the About window's program type
        QTest::addColumn<QStringList>("answers");  // Qt's Yes and No
        QTest::addColumn<QString>("cancel");       // the Open dialog's Cancel
        QStringList languages_written;
        const auto row = [&](const char *locale, bool translated) -> QTestData & {
            if (translated) {
                languages_written << QLocale::languageToCode(QLocale(locale).language());
            }
            return QTest::newRow(locale) << QString::fromLatin1(locale) << translated;
        };
        const QStringList english{"&File", "&Load", "&Save", "E&xit", "Help", "About"};
        const QString joke = "Please load a Korvane File or";
        row("C", false) << english << "Beans" << joke << "Save State Editor"
                        << QStringList{"&Yes", "&No"} << "Cancel";
        row("en_US", false) << english << "Beans" << joke << "Save State Editor"
                            << QStringList{"&Yes", "&No"} << "Cancel";
        row("de_DE", true) << QStringList{"&Datei",   "&Laden", "&Speichern",
                                          "&Beenden", "Hilfe",  "Über Korvane"}
                           << "Bohnen"
                           << "Lad endlich eine Korvane-Datei,"
                           << "Speicherstand-Editor" << QStringList{"&Ja", "&Nein"} << "Abbrechen";
        // German as spoken in Austria: the language's translation.
        row("de_AT", true) << QStringList{"&Datei",   "&Laden", "&Speichern",
                                          "&Beenden", "Hilfe",  "Über Korvane"}
                           << "Bohnen"
                           << "Lad endlich eine Korvane-Datei,"
                           << "Speicherstand-Editor" << QStringList{"&Ja", "&Nein"} << "Abbrechen";
        row("fr_FR", true) << QStringList{"&Fichier",     "&Charger",
                                          "&Enregistrer", "&Quitter",
                                          "Aide",         "À propos de Korvane - Quellmark"}
                           << "Haricots"
                           << "Charge un fichier Korvane,"
                           << "Éditeur de sauvegardes" << QStringList{"&Oui", "&Non"} << "Annuler";
        row("es_ES", true) << QStringList{"&Archivo", "&Cargar", "&Guardar",
                                          "&Salir",   "Ayuda",   "Acerca de Korvane - Quellmark"}
                           << "Alubias"
                           << "Carga un archivo de Korvane"
                           << "Editor de estados guardados" << QStringList{"&Sí", "&No"}
                           << "Cancelar";
        row("ja_JP", true) << QStringList{"ファイル(&F)", "読み込み(&L)",
                                          "保存(&S)",     "終了(&X)",
                                          "ヘルプ",       "Korvane - Quellmark について"}
                           << "マメ"
                           << "Korvane のファイルを読み込んでくれ。"
                           << "セーブステートエディター" << QStringList{"はい(&Y)", "いいえ(&N)"}
                           << "キャンセル";
        // A language that the program has no translation for, and Qt has:
        // the program's texts stay English, Qt's buttons follow the desktop.
        row("it_IT", false) << english << "Beans" << joke << "Save State Editor"
                            << QStringList{"&Sì", "&No"} << "Annulla";
        // A language shipped without its row above is walked all the same,
        // and fails for want of what it should show.
        for (const QString &language : ShippedLanguages()) {
            if (!languages_written.contains(language)) {
                QTest::newRow(qPrintable(language))
                    << language << true << QStringList(6) << QString() << QString() << QString()
                    << QStringList() << QString();
            }
        }
    }

    void theProgramSpeaksTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        QFETCH(QStringList, menus);
        QFETCH(QString, beans);
        QFETCH(QString, message);
        QFETCH(QString, type);
        QFETCH(QStringList, answers);
        QFETCH(QString, cancel);
        const std::unique_ptr<Translations> translations = Load(locale);
        QCOMPARE(translations->ProgramLoaded(), translated);
        translations->Install();

        MainForm form(MainFormPorts{&dialog_, &messages_, &files_});
        form.show();
        QStringList shown;
        for (QAction *entry : form.menuBar()->actions()) {
            shown << entry->text();
            if (entry->text() == menus.value(0)) {
                for (QAction *item : entry->menu()->actions()) {
                    shown << item->text();
                }
            }
        }
        QCOMPARE(shown, (QStringList{menus[0], menus[1], menus[2], menus[3], menus[4]}));
        QCOMPARE(form.findChild<QMenu *>("mnuHelp")->actions().value(0)->text(), menus[5]);
        QCOMPARE(FindControl<QLabel>(&form, "Label2")->text(), beans);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.findChild<QWidget *>("txtBeans"))
                     ->text(QAccessible::Name),
                 beans);
        QCOMPARE(EditorMessageText(NoFileMessage()).section(QLatin1Char('\n'), 0, 0), message);
        // A message keeps its facts: the file's name and the sizes.
        SaveStateProblem problem;
        problem.kind = SaveStateProblem::Kind::kTooShort;
        problem.file_name = "/saves/kurz.zs1";
        problem.size = 500;
        const QString too_short = EditorMessageText(ProblemMessage(problem, FileCommand::kSave));
        QVERIFY2(too_short.contains("/saves/kurz.zs1") && too_short.contains("500") &&
                     too_short.contains(QLocale().toString(kMinimumSaveStateSize)),
                 qPrintable(too_short));
        QCOMPARE(too_short.startsWith(QStringLiteral("The file ")), !translated);

        ShowAboutBox();
        QWidget *about = AboutWindow();
        QVERIFY(about != nullptr);
        QCOMPARE(FindControl<QLabel>(about, "lblProgramType")->text(), type);
        CloseAboutWindow(about);

        // Qt's own buttons: the question box's, and the Open dialog's.
        MessageDialogAdapter boxes(&form);
        QStringList buttons;
        WhenModal([&](QWidget *modal) {
            for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
                buttons << button->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!boxes.Ask(NoHeaderQuestion("/saves/x.zs1")));
        QCOMPARE(buttons, answers);

        OpenFileDialogAdapter open(&form);
        QString title;
        QStringList filters;
        buttons.clear();
        WhenModal([&](QWidget *modal) {
            title = modal->windowTitle();
            filters = qobject_cast<QFileDialog *>(modal)->nameFilters();
            for (QPushButton *button :
                 modal->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>()) {
                buttons << button->text();
            }
            qobject_cast<QDialog *>(modal)->reject();
        });
        QCOMPARE(open.AskForSaveState(), std::nullopt);
        QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(' ')));
        QCOMPARE(title == QStringLiteral("Open a Korvane - Quellmark .zs* file"), !translated);
        // One filter, its patterns where Qt reads them.
        QCOMPARE(filters.size(), 1);
        QVERIFY2(filters[0].endsWith(QStringLiteral(" (*.zs*)")), qPrintable(filters[0]));
        QCOMPARE(filters[0] == QStringLiteral("ZSNES Save State (*.zs*)"), !translated);
    }

    // Every caption of both windows shows whole in every language, as it
    // is drawn: not cut off, not run into another control's text and not
    // under a control drawn over it.
    void everyCaptionShowsWhole_data() {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : EnglishAndShippedLanguages()) {
            QTest::newRow(qPrintable(locale)) << locale;
        }
    }

    void everyCaptionShowsWhole() {
        QFETCH(QString, locale);
        const std::unique_ptr<Translations> translations = Load(locale);
        QCOMPARE(translations->ProgramLoaded(), locale != QLatin1String("C"));
        translations->Install();
        MainForm form(MainFormPorts{&dialog_, &messages_, &files_});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *client = form.centralWidget();
        QStringList faults = CaptionsNotShownWhole(client, client->rect());
        // A caption narrowed to fit narrows the others of its column alike.
        for (const QLabel *label : client->findChildren<QLabel *>()) {
            for (const QLabel *other : client->findChildren<QLabel *>()) {
                if (other->x() == label->x() && other->font() != label->font()) {
                    faults << QStringLiteral("\"%1\" and \"%2\" differ in face")
                                  .arg(label->text(), other->text());
                }
            }
        }
        ShowAboutBox();
        QWidget *about = AboutWindow();
        QVERIFY(about != nullptr);
        auto *frame = about->findChild<QWidget *>(QStringLiteral("Frame1"));
        faults += CaptionsNotShownWhole(frame, frame->contentsRect());
        CloseAboutWindow(about);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A Save that the system failed says why in the user's language, for
    // the reasons that a user meets: the disk full (the fake's write fails
    // as ENOSPC does), a failing device, a read-only disk. The system's own
    // words, in the C library's language and capitalised, are not in it.
    void aFailedSavesReasonIsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("error");  // a std::errc
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *name, const char *locale, std::errc error,
                            const char *reason) {
            QTest::newRow(name) << QString::fromLatin1(locale) << static_cast<int>(error)
                                << QString::fromUtf8(reason);
        };
        row("de, disk full", "de_DE", std::errc::no_space_on_device,
            ": Auf dem Datenträger ist kein Speicherplatz mehr frei.");
        row("de, input/output", "de_DE", std::errc::io_error,
            ": Der Datenträger oder seine Verbindung hat einen Ein-/Ausgabefehler gemeldet.");
        row("de, read-only disk", "de_DE", std::errc::read_only_file_system,
            ": Der Datenträger, auf dem sie liegt, kann nur gelesen werden.");
        row("de, too large", "de_DE", std::errc::file_too_large,
            ": Die Datei ist zu groß für das System.");
        row("English, disk full", "C", std::errc::no_space_on_device,
            "failed: there is no space left on the disk.");
        row("fr, disk full", "fr_FR", std::errc::no_space_on_device,
            "il ne reste plus d’espace libre sur le disque.");
        row("ja, disk full", "ja_JP", std::errc::no_space_on_device,
            "（ディスクの空き容量がありません）。");
    }

    void aFailedSavesReasonIsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(int, error);
        QFETCH(QString, reason);
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        MemoryFileAccess files;
        files.Put("/saves/voll.zs1", {MakeSaveStateBytes(kShortestStateSize)});
        files.faults.fail_write_number = 1;
        files.faults.write_error = static_cast<std::errc>(error);
        SaveStateValues values = ReadSaveStateFields(files, "/saves/voll.zs1");
        values[0] = values[0] == 1 ? 2 : 1;
        QString text;
        try {
            WriteSaveStateFields(files, "/saves/voll.zs1", values);
        } catch (const SaveStateError &failure) {
            text = EditorMessageText(ProblemMessage(failure.problem(), FileCommand::kSave));
        }
        QVERIFY2(text.section(QLatin1Char('\n'), 0, 0).endsWith(reason), qPrintable(text));
        const QString system_words =
            QString::fromStdString(std::make_error_code(static_cast<std::errc>(error)).message());
        QVERIFY2(!text.contains(system_words), qPrintable(text));
    }

    // What a screen reader says of a correction, worded for the field and
    // its bound in each language.
    void aCorrectionIsSaidInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("most");   // Beans held at 255
        QTest::addColumn<QString>("least");  // Player 2 HP held at 1
        QTest::newRow("C") << "C"
                           << "255, the most Beans can hold"
                           << "1, the least Player 2 HP can hold";
        QTest::newRow("de_DE") << "de_DE"
                               << "255, der Höchstwert der Bohnen"
                               << "1, der Mindestwert der LP von Spieler 2";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "255, le nombre maximal de haricots"
                               << "1, le minimum de PV du joueur 2";
        QTest::newRow("es_ES") << "es_ES"
                               << "255, el máximo de alubias"
                               << "1, el mínimo de PV del jugador 2";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "255、マメの上限です"
                               << "1、2P 体力の下限です";
    }

    void aCorrectionIsSaidInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, most);
        QFETCH(QString, least);
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        QCOMPARE(CorrectionSentence(FieldIndex("Beans"), QStringLiteral("255")), most);
        QCOMPARE(CorrectionSentence(FieldIndex("Player2HP"), QStringLiteral("1")), least);
    }

    // The menu that the keyboard reaches is named as a sentence of the
    // language, without the mark of its access key, which a screen reader
    // would read out: "ファイル(&F)" is no "ファイル(F) menu".
    void theMenuReachedIsNamedInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");      // the File and Help menus'
        QTest::addColumn<QStringList>("sentences");  // said on reaching them
        QTest::newRow("C") << "C" << QStringList{"File", "Help"}
                           << QStringList{"File menu", "Help menu"};
        QTest::newRow("de_DE") << "de_DE" << QStringList{"Datei", "Hilfe"}
                               << QStringList{"Menü „Datei“", "Menü „Hilfe“"};
        QTest::newRow("fr_FR") << "fr_FR" << QStringList{"Fichier", "Aide"}
                               << QStringList{"Menu Fichier", "Menu Aide"};
        QTest::newRow("es_ES") << "es_ES" << QStringList{"Archivo", "Ayuda"}
                               << QStringList{"Menú Archivo", "Menú Ayuda"};
        QTest::newRow("ja_JP") << "ja_JP" << QStringList{"ファイル", "ヘルプ"}
                               << QStringList{"ファイルメニュー", "ヘルプメニュー"};
    }

    void theMenuReachedIsNamedInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sentences);
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        MainForm form(MainFormPorts{&dialog_, &messages_, &files_});
        QStringList named;
        QStringList said;
        for (const char *name : {"mnuFile", "mnuHelp"}) {
            QMenu *menu = form.findChild<QMenu *>(name);
            QVERIFY(menu != nullptr);
            named << QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name);
            said << MenuReachedSentence(*menu);
        }
        QCOMPARE(named, names);
        QCOMPARE(said, sentences);
    }

    // A count takes the language's plural form for 0, 1 and 2 (French the
    // singular for 0 and 1, Japanese its one form), and the sizes are
    // written in the locale's digits and grouping. French groups with a
    // space, which Qt's data make a narrow no-break one: any space does.
    void countsTakeTheLanguagesPluralForms_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("sizes");    // a file of 0, 1, 2 and 10001 bytes
        QTest::addColumn<QString>("least");        // the least size of a save state, at %1
        QTest::addColumn<QString>("separator");    // the locale's group separator
        QTest::addColumn<QStringList>("changes");  // Save changing 0, 1 and 2 bytes
        QStringList languages_written{"C"};
        const auto row = [&](const char *locale) -> QTestData & {
            languages_written << QLocale::languageToCode(QLocale(locale).language());
            return QTest::newRow(locale) << QString::fromLatin1(locale);
        };
        row("C") << QStringList{"it is 0 bytes long", "it is 1 byte long", "it is 2 bytes long",
                                "it is 10001 bytes long"}
                 << "at least %1 bytes"
                 << ""
                 << QStringList{"change 0 bytes at fixed places", "change 1 byte at fixed places",
                                "change 2 bytes at fixed places"};
        row("de_DE") << QStringList{"ist 0 Byte groß", "ist 1 Byte groß", "ist 2 Byte groß",
                                    "ist 10.001 Byte groß"}
                     << "mindestens %1 Byte"
                     << "."
                     << QStringList{"würden darin 0 Byte an festen Stellen",
                                    "würde darin 1 Byte an einer festen Stelle",
                                    "würden darin 2 Byte an festen Stellen"};
        row("fr_FR") << QStringList{"il fait 0\u00a0octet,", "il fait 1\u00a0octet,",
                                    "il fait 2\u00a0octets,", "il fait 10 001\u00a0octets,"}
                     << "au moins %1."
                     << " "
                     << QStringList{"modifierait 0\u00a0octet à un emplacement fixe",
                                    "modifierait 1\u00a0octet à un emplacement fixe",
                                    "modifierait 2\u00a0octets à des emplacements fixes"};
        row("es_ES") << QStringList{"ocupa 0 bytes,", "ocupa 1 byte,", "ocupa 2 bytes,",
                                    "ocupa 10.001 bytes,"}
                     << "al menos %1 bytes"
                     << "."
                     << QStringList{"se cambiarían 0 bytes en posiciones fijas",
                                    "se cambiaría 1 byte en una posición fija",
                                    "se cambiarían 2 bytes en posiciones fijas"};
        row("ja_JP") << QStringList{"サイズは 0 バイト", "サイズは 1 バイト", "サイズは 2 バイト",
                                    "サイズは 10,001 バイト"}
                     << "%1 バイト以上"
                     << ","
                     << QStringList{"固定位置の 0 バイト", "固定位置の 1 バイト",
                                    "固定位置の 2 バイト"};
        for (const QString &language : ShippedLanguages()) {
            if (!languages_written.contains(language)) {
                QTest::newRow(qPrintable(language))
                    << language << QStringList(4) << QString() << QString() << QStringList(3);
            }
        }
    }

    void countsTakeTheLanguagesPluralForms() {
        QFETCH(QString, locale);
        QFETCH(QStringList, sizes);
        QFETCH(QString, least);
        QFETCH(QString, separator);
        QFETCH(QStringList, changes);
        // The fixture's least size (268181 for the three fields) grouped by
        // threes from the right.
        QString digits = QString::number(kShortestStateSize);
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
            digits.insert(at, separator);
        }
        least = least.arg(digits);
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        // French: a space of any kind between two digits reads as a space.
        const auto read = [&](QString text) {
            if (locale.startsWith(QStringLiteral("fr"))) {
                for (qsizetype i = 1; i + 1 < text.size(); ++i) {
                    if (text[i].isSpace() && text[i - 1].isDigit() && text[i + 1].isDigit()) {
                        text[i] = u' ';
                    }
                }
            }
            return text;
        };
        const std::uint64_t counts[] = {0, 1, 2, 10001};
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            SaveStateProblem problem;
            problem.kind = SaveStateProblem::Kind::kTooShort;
            problem.file_name = "/saves/kurz.zs1";
            problem.size = counts[i];
            const QString text =
                read(EditorMessageText(ProblemMessage(problem, FileCommand::kLoad)));
            QVERIFY2(text.contains(sizes.value(static_cast<qsizetype>(i))), qPrintable(text));
            QVERIFY2(text.contains(least) && !separator.isNull(), qPrintable(text));
        }
        for (int count = 0; count < 3; ++count) {
            EditorMessage question = NoHeaderQuestion("/saves/x.zs1");
            question.byte_count = count;
            const QString text = EditorMessageText(question);
            QVERIFY2(text.contains(changes.value(count)) && !changes.value(count).isEmpty(),
                     qPrintable(text));
        }
    }

    // No English word of the program's is left inside a translated message,
    // whatever the format that it names: the formats' and the file's names
    // stay as they are, and each language keeps the few words it shares
    // with English.
    void noEnglishWordInsideAMessage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("shared");
        const QHash<QString, QStringList> shared = {
            {"de", {"in", "an"}},
            {"fr", {"format", "archive"}},
            {"es", {"no", "bytes", "editor"}},
        };
        for (const QString &language : ShippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language << shared.value(language);
        }
    }

    void noEnglishWordInsideAMessage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, shared);
        const auto words = [](const QString &text) {
            QStringList found;
            QString word;
            for (const QChar c : text + QLatin1Char(' ')) {
                if (c.isLetter()) {
                    word += c;
                } else {
                    if (word.size() > 1) {
                        found << word;
                    }
                    word.clear();
                }
            }
            return found;
        };
        const std::string file_name = "/saves/kurz.zs1";
        QStringList names = words(QString::fromStdString(file_name)) + QStringList{"NUL", "EIO"};
        std::vector<EditorMessage> messages;
        for (const ArchiveFormat &format : KnownArchiveFormats()) {
            SaveStateProblem problem;
            problem.kind = SaveStateProblem::Kind::kArchive;
            problem.file_name = file_name;
            problem.archive_format = format;
            messages.push_back(ProblemMessage(problem, FileCommand::kLoad));
            names << words(QString::fromUtf8(format.name.data(),
                                             static_cast<qsizetype>(format.name.size())))
                  << words(QString::fromUtf8(format.other.data(),
                                             static_cast<qsizetype>(format.other.size())));
        }
        for (int kind = 0; kind <= static_cast<int>(SaveStateProblem::Kind::kNulInName); ++kind) {
            SaveStateProblem problem;
            problem.kind = static_cast<SaveStateProblem::Kind>(kind);
            problem.file_name = file_name;
            problem.system_reason = "EIO";
            problem.size = 2;
            for (const FileCommand command : {FileCommand::kLoad, FileCommand::kSave}) {
                messages.push_back(ProblemMessage(problem, command));
            }
        }
        messages.insert(
            messages.end(),
            {NoHeaderQuestion(file_name), ChangedFileQuestion(file_name, SaveCheck::kOtherFile),
             ChangedFileQuestion(file_name, SaveCheck::kChanged), OtherComputerMessage(file_name),
             OutOfRangeMessage(file_name)});
        QStringList english;
        {
            const std::unique_ptr<Translations> none = Load(QStringLiteral("C"));
            none->Install();
            for (const EditorMessage &message : messages) {
                english << words(EditorMessageText(message));
            }
        }
        for (const QString &name : names) {
            english.removeAll(name);
        }
        for (const QString &word : shared) {
            english.removeAll(word);
        }
        QVERIFY(english.contains(QStringLiteral("or")) &&
                english.contains(QStringLiteral("legacy")));
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        for (const EditorMessage &message : messages) {
            const QString text = EditorMessageText(message);
            for (const QString &word : words(text)) {
                QVERIFY2(!english.contains(word),
                         qPrintable(QStringLiteral("\"%1\" in: %2").arg(word, text)));
            }
        }
    }

    // No text that the user reads is left in English in a language that
    // the program speaks: an unmarked text would be. The names, the
    // addresses and the version stay as they are in every language.
    void noTextIsLeftInEnglish_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("same");  // words that the language shares with English
        const QHash<QString, QStringList> same = {
            {"de", {"URL:", "Offsets: Alex"}},
            {"es", {"URL:"}},
            {"ja", {"URL:"}},
        };
        for (const QString &language : ShippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language << same.value(language);
        }
    }

    void noTextIsLeftInEnglish() {
        QFETCH(QString, locale);
        QFETCH(QStringList, same);
        QStringList english;
        {
            MainForm form(MainFormPorts{&dialog_, &messages_, &files_});
            form.show();
            ShowAboutBox();
            english = TextsShown(&form) + TextsShown(AboutWindow());
            CloseAboutWindow(AboutWindow());
        }
        const std::unique_ptr<Translations> translations = Load(locale);
        translations->Install();
        MainForm form(MainFormPorts{&dialog_, &messages_, &files_});
        form.show();
        ShowAboutBox();
        const QStringList shown = TextsShown(&form) + TextsShown(AboutWindow());
        CloseAboutWindow(AboutWindow());
        const QStringList kept =
            same +
            QStringList{"Korvane - Quellmark", "Korvane: Quellmark (SNES)", "v1.00",
                        "www.example.org",     "sam@example.org",           "alex@example.org"};
        QCOMPARE(shown.size(), english.size());
        for (const QString &text : shown) {
            QVERIFY2(kept.contains(text) || !english.contains(text),
                     qPrintable(text + QStringLiteral(" is shown in English")));
        }
    }
};

}  // namespace korvane::testing

QTEST_MAIN(korvane::testing::TranslationsTest)
#include "translations_test.moc"
