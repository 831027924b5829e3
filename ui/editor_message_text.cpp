// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_message_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace korvane {
namespace {

using Id = EditorMessage::Id;

// The texts of the core's constants, so that the translation tools see them.
constexpr const char *kOpenDialogTitleText =
    QT_TRANSLATE_NOOP("korvane::OpenFileDialog", "Open a Korvane - Quellmark .zs* file");
// The description is translated; the patterns and the bars must stay.
constexpr const char *kOpenDialogFilterText =
    QT_TRANSLATE_NOOP("korvane::OpenFileDialog", "ZSNES Save State (*.zs*)|*.zs*|");
// Compared by content at compile time. FixedText looks a text up by its English wording, so a copy
// here that differed from the constant by one letter would leave that constant without its
// translation.
static_assert(std::string_view(kOpenDialogTitleText) == kOpenDialogTitle);
static_assert(std::string_view(kOpenDialogFilterText) == kOpenDialogFilter);

// Puts U+2400 in place of each NUL, one character for one, since a NUL by itself can't be seen. A
// name of "a", NUL and "b" keeps its length of three.
QString Shown(const std::string &file_name) {
    QString shown = QString::fromStdString(file_name);
    shown.replace(QChar(u'\0'), QChar(0x2400));
    return shown;
}

// CR LF goes between the entries and not after the last. An entry may hold line breaks of its own,
// which EditorMessageText relies on when it adds a line to a finished text.
QString Lines(const QStringList &lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// Picks the text by the message's id and fills in its values; the closing sentence about saving is
// left to EditorMessageText. Each line is translated by itself, so the line breaks stay out of the
// translations, and the numbered places let a translation change the order of the values.
QString WhatIsWrong(const EditorMessage &message) {
    const QString name = Shown(message.file_name);
    // The cause of the failure for kOpenFailed, kReadFailed and kWriteFailed, but the name of the
    // packing format for kArchive. The other cases don't read it. Unlike the name, it is shown
    // without replacing NULs.
    const QString detail = QString::fromStdString(message.detail);
    // Shared by kWriteFailed and kCutWhileSaving, the two cases where saving had begun and the
    // file may be left half changed.
    const QString may_not_hold = QCoreApplication::translate(
        "korvane::EditorMessage", "The file may not hold the new values.");
    // There is no default label, so a compiler that checks switches over enums can point out an id
    // without a case.
    switch (message.id) {
        case Id::kNoFile:
            return Lines(
                {QCoreApplication::translate("korvane::EditorMessage",
                                             "Please load a Korvane File or"),
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "im gonna go Super Saiya-jin on your ass.")});
        case Id::kNotFound:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" does not exist.")
                .arg(name);
        case Id::kCantRead:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The file \"%1\" can't be read: you don't have permission to open it.")
                .arg(name);
        case Id::kCantWrite:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The file \"%1\" can't be written: it is read-only, or you don't have "
                       "permission to change it.")
                .arg(name);
        case Id::kIsFolder:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "\"%1\" is a folder, not a save state.")
                .arg(name);
        // Both values go into one arg() call, which fills the places in a single pass. With
        // chained calls, a file named "a%2.zs1" would have the detail put into its name, and the
        // real %2 would be filled as well.
        case Id::kOpenFailed:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" can't be opened: %2.")
                .arg(name, detail);
        case Id::kNotRegular:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "\"%1\" is not a regular file, so it can't be a save state.")
                .arg(name);
        case Id::kArchive:
            return Lines(
                {QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "The file \"%1\" is not a save state: it is packed in the %2 format.")
                     .arg(name, detail),
                 QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "Unpack it first, then load the save state inside it.")});
        // The places are numbered anew in each translated text: %1 is the name in the first line
        // and the size in the second. The arg() that takes several values at once takes strings,
        // hence QString::number. A size of 10 with a least size of 20 reads "it is 10 bytes long,
        // and a save state is at least 20 bytes long."
        case Id::kTooShort:
            return Lines(
                {QCoreApplication::translate("korvane::EditorMessage",
                                             "The file \"%1\" is too short to be a save state:")
                     .arg(name),
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "it is %1 bytes long, and a save state is at "
                                             "least %2 bytes long.")
                     .arg(QString::number(message.size), QString::number(message.least_size))});
        case Id::kReadFailed:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" could not be read: %2.")
                .arg(name, detail);
        case Id::kWriteFailed:
            return Lines({QCoreApplication::translate("korvane::EditorMessage",
                                                      "Saving into the file \"%1\" failed: %2.")
                              .arg(name, detail),
                          may_not_hold});
        case Id::kCutWhileSaving:
            return Lines(
                {QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "Saving into the file \"%1\" failed: another program cut it short or "
                     "changed its length while it was being saved.")
                     .arg(name),
                 may_not_hold});
        case Id::kNulInName:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The name \"%1\" holds a NUL character, so it names no file.")
                .arg(name);
        // A question and not a refusal, so whoever shows it has to offer a choice. The count comes
        // with the message instead of standing in the text, so the translations hold when it
        // changes.
        case Id::kNoHeader:
            return Lines(
                {QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "The file \"%1\" does not begin as a save state does.")
                     .arg(name),
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "Save would change %1 bytes at fixed places "
                                             "in it, which damages any other kind of "
                                             "file.")
                     .arg(message.byte_count),
                 QCoreApplication::translate("korvane::EditorMessage", "Load it anyway?")});
        // Asks the same question as kChanged, word for word and in the same context, so one
        // translation serves both. Rewording one of them alone makes a second text to translate.
        case Id::kOtherFile:
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The name \"%1\" now leads to another file than the one the editor "
                              "loaded it from.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Id::kChanged:
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The file \"%1\" has changed since the editor loaded or last saved "
                              "it: another program has written into it.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Id::kOtherComputer:
            return Lines({QCoreApplication::translate("korvane::EditorMessage",
                                                      "The file \"%1\" is on another computer.")
                              .arg(name),
                          QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The editor opens save states on this computer only.")});
        // Already says that nothing was saved; a message that also sets nothing_saved would say it
        // twice.
        case Id::kOutOfRange:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "A value is out of its range, so nothing was saved into the file \"%1\".")
                .arg(name);
    }
    // Reached when no case matches the id, so that the user still sees which file is meant.
    return QCoreApplication::translate("korvane::EditorMessage", "The file \"%1\" can't be used.")
        .arg(name);
}

}  // namespace

QString EditorMessageText(const EditorMessage &message) {
    QString text = WhatIsWrong(message);
    // Added last, below whatever lines the case gave, so a case need not know whether a save was
    // under way.
    if (message.nothing_saved) {
        return Lines(
            {text, QCoreApplication::translate("korvane::EditorMessage", "Nothing was saved.")});
    }
    return text;
}

// Translates a constant text of the core at run time, with the English itself as the key. The
// context has to be the one in the QT_TRANSLATE_NOOP marks above; a text without a translation
// comes back in English.
QString FixedText(const std::string &english) {
    // The title is the same in every language, so it never reaches the translator.
    if (english == kEditorTitle) {
        return QString::fromStdString(english);
    }
    return QCoreApplication::translate("korvane::OpenFileDialog", english.c_str());
}

}  // namespace korvane
