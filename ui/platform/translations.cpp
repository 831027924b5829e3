// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvane {
namespace {

// The folder of the running program, also before an application object
// exists (which is what QCoreApplication::applicationDirPath needs).
QString ProgramFolder() {
#ifdef Q_OS_WIN
    wchar_t path[MAX_PATH * 4];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    return QFileInfo(QString::fromWCharArray(path, static_cast<int>(length))).absolutePath();
#else
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return QFileInfo(QString::fromStdString(program.native())).absolutePath();
#endif
}

bool LoadFirst(QTranslator &translator, const QLocale &locale, const QString &name,
               const QStringList &folders) {
    for (const QString &folder : folders) {
        // Tries each of the locale's languages, "de_DE" then "de", and so on.
        if (translator.load(locale, name, QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Translations::Translations(const QLocale &locale, const QStringList &program_folders,
                           const QStringList &qt_folders)
    : locale_(locale) {
    // Built into the program: the load can't miss it.
    static_cast<void>(
        english_plurals_.load(QStringLiteral(":/korvane/translations/korvane-editor_en.qm")));
    LoadFirst(program_, locale, QStringLiteral("korvane-editor"), program_folders);
    LoadFirst(qt_, locale, QStringLiteral("qtbase"), qt_folders);
}

Translations::Translations(const QLocale &locale)
    : Translations(locale, ProgramFolders(), QtFolders()) {}

void Translations::Install() {
    QLocale::setDefault(locale_.language() == QLocale::C ? QLocale::c() : locale_);
    // The translator installed last is asked first.
    QCoreApplication::installTranslator(&english_plurals_);
    if (ProgramLoaded()) {
        QCoreApplication::installTranslator(&program_);
    }
    if (QtLoaded()) {
        QCoreApplication::installTranslator(&qt_);
    }
}

QString Translations::Text(const char *context, const char *english) const {
    const QString translated = program_.translate(context, english);
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

QStringList Translations::ProgramFolders() {
    const QString folder = ProgramFolder();
    return {folder + QStringLiteral("/translations"),
            QDir::cleanPath(folder + QStringLiteral("/../share/korvane-editor/translations"))};
}

QStringList Translations::QtFolders() {
    return {ProgramFolder() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

}  // namespace korvane
