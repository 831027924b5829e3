// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace korvane {

// The program's texts and Qt's own (the Open dialog, the message boxes'
// buttons, the command line's words) in the user's language. Loading needs
// no application object, so that what is said before one exists (the
// advice when no window can open) is translated too; a language without a
// translation, or a missing file, leaves the English texts.
class Translations {
public:
    // The program's translations are korvane-editor_<language>.qm in the
    // first of `program_folders` that has one, Qt's qtbase_<language>.qm
    // likewise in `qt_folders`.
    Translations(const QLocale &locale, const QStringList &program_folders,
                 const QStringList &qt_folders);
    // Where the installed program keeps them: on Linux its own under the
    // prefix's data folder, Qt's where Qt's installation keeps them; on
    // Windows both in the translations folder beside the program.
    explicit Translations(const QLocale &locale = QLocale());
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Into the application object that exists now; again for a later one.
    // English's plural forms come with the program, under the language's.
    // The numbers in messages follow the same locale, and the C locale (no
    // locale chosen) writes them without group separators.
    void Install();

    bool ProgramLoaded() const { return !program_.isEmpty(); }
    bool QtLoaded() const { return !qt_.isEmpty(); }
    // A text of the program as the loaded translation has it, English
    // without one; also where no application object exists.
    QString Text(const char *context, const char *english) const;

    static QStringList ProgramFolders();
    static QStringList QtFolders();

private:
    QLocale locale_;
    QTranslator english_plurals_;
    QTranslator program_;
    QTranslator qt_;
};

}  // namespace korvane
