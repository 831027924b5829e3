// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/editor_message_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "layout/field_controls.h"

namespace korvane {
namespace {

using Problem = SaveStateProblem::Kind;
using Subject = EditorMessage::Subject;

QString Shown(const std::string &file_name) {
    QString shown = QString::fromStdString(file_name);
    shown.replace(QChar(u'\0'), QChar(0x2400));
    return shown;
}

QString Lines(const QStringList &lines) {
    return lines.join(QLatin1Char('\n'));
}

// What a Save that failed once it had begun to write left in the file, as
// far as the fields could be read back: each field that the Save meant to
// change by its caption in the window, in the window's order.
QString WhatWasWritten(const SaveStateProblem &problem) {
    const auto count = [&problem](FieldWrite write) {
        return std::ranges::count(problem.fields, write);
    };
    if (!problem.left.values_known) {
        return QCoreApplication::translate("korvane::EditorMessage",
                                           "The file may not hold the new values.");
    }
    if (count(FieldWrite::kNotSaved) == 0) {
        return QCoreApplication::translate(
            "korvane::EditorMessage",
            "The file holds the new values, but they may not have reached the disk.");
    }
    if (count(FieldWrite::kSaved) == 0) {
        return {};  // "Nothing was saved." follows
    }
    QStringList lines{QCoreApplication::translate("korvane::EditorMessage",
                                                  "Only some of the new values were saved:")};
    for (const FieldControl &control : kFieldControls) {
        const QString caption =
            QCoreApplication::translate(kFieldControlsContext, control.caption);
        switch (problem.fields[FieldIndex(control.field)]) {
            case FieldWrite::kUnchanged:
                break;
            case FieldWrite::kSaved:
                lines << QCoreApplication::translate("korvane::EditorMessage", "%1: saved")
                             .arg(caption);
                break;
            case FieldWrite::kNotSaved:
                lines << QCoreApplication::translate("korvane::EditorMessage", "%1: not saved")
                             .arg(caption);
                break;
        }
    }
    return Lines(lines);
}

QString WithWhatWasWritten(const QString &failure, const SaveStateProblem &problem) {
    const QString written = WhatWasWritten(problem);
    return written.isEmpty() ? failure : Lines({failure, written});
}

// A size as the count of a plural form; the sizes that messages give are
// far below the largest int.
int Count(std::uint64_t size) {
    return static_cast<int>(std::min<std::uint64_t>(size, std::numeric_limits<int>::max()));
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The format named as the sentences below take it: its names as their makers
// spell them, in the words of the user's language.
QString FormatPhrase(const ArchiveFormat &format) {
    using Naming = ArchiveFormat::Naming;
    const QString name = FromView(format.name);
    const QString other = FromView(format.other);
    switch (format.naming) {
        case Naming::kName:
            break;
        case Naming::kEither:
            //: Two formats that a file's first bytes can't tell apart ("Zstandard", "LZ4").
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "in the %1 or the %2 format")
                .arg(name, other);
        case Naming::kLegacy:
            //: The older form of the format %1 ("LZ4"), which its tool still reads.
            return QCoreApplication::translate("korvane::EditorMessage", "in the legacy %1 format")
                .arg(name);
        case Naming::kMakers:
            //: %1 is the format ("SZDD"), %2 its maker ("Microsoft").
            return QCoreApplication::translate("korvane::EditorMessage", "in %2's %1 format")
                .arg(name, other);
        case Naming::kProgram:
            //: %1 is a program ("compress"), %2 its format, known by its files' extension (".Z").
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "in the %2 format of the %1 program")
                .arg(name, other);
    }
    //: How the sentences "it is compressed %1" and "it is an archive %1" name a
    //: format ("gzip", "tar"): the name stays as it is.
    return QCoreApplication::translate("korvane::EditorMessage", "in the %1 format").arg(name);
}

// An archive is unpacked and a compressed file decompressed: tar, cpio, ar
// and RPM hold their files uncompressed.
QString ArchiveText(const QString &name, const ArchiveFormat &format) {
    const QString phrase = FormatPhrase(format);
    if (format.kind == ArchiveKind::kArchive) {
        return Lines(
            {//: %2 names the format: "in the tar format".
             QCoreApplication::translate("korvane::EditorMessage",
                                         "The file \"%1\" is not a save state: it is an "
                                         "archive %2.")
                 .arg(name, phrase),
             QCoreApplication::translate("korvane::EditorMessage",
                                         "Unpack it first, then load the save state inside it.")});
    }
    return Lines(
        {//: %2 names the format: "in the gzip format".
         QCoreApplication::translate("korvane::EditorMessage",
                                     "The file \"%1\" is not a save state: it is compressed "
                                     "%2.")
             .arg(name, phrase),
         QCoreApplication::translate("korvane::EditorMessage",
                                     "Decompress it first, then load the save state inside it.")});
}

// What kept a save state from use, for the command that met it.
QString WhatIsWrong(const EditorMessage &message, const QString &name) {
    const SaveStateProblem &problem = message.problem;
    const QString detail = QString::fromStdString(problem.system_reason);
    switch (problem.kind) {
        case Problem::kNotFound:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" does not exist.")
                .arg(name);
        case Problem::kAccessDenied:
            if (message.command == FileCommand::kLoad) {
                return QCoreApplication::translate(
                           "korvane::EditorMessage",
                           "The file \"%1\" can't be read: you don't have permission to open it.")
                    .arg(name);
            }
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The file \"%1\" can't be written: it is read-only, or you don't have "
                       "permission to change it.")
                .arg(name);
        case Problem::kIsFolder:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "\"%1\" is a folder, not a save state.")
                .arg(name);
        case Problem::kOpenFailed:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" can't be opened: %2.")
                .arg(name, detail);
        case Problem::kNotRegular:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "\"%1\" is not a regular file, so it can't be a save state.")
                .arg(name);
        case Problem::kArchive:
            return ArchiveText(name, problem.archive_format);
        case Problem::kTooShort:
            return Lines(
                {QCoreApplication::translate("korvane::EditorMessage",
                                             "The file \"%1\" is too short to be a save state:")
                     .arg(name),
                 //: %n is the file's size, %2 the least size of a save state.
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "it is %Ln bytes long, and a save state is at "
                                             "least %2 bytes long.",
                                             nullptr, Count(problem.size))
                     .arg(QLocale().toString(static_cast<qlonglong>(kMinimumSaveStateSize)))});
        case Problem::kReadFailed:
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" could not be read: %2.")
                .arg(name, detail);
        case Problem::kWriteFailed:
            return WithWhatWasWritten(
                QCoreApplication::translate("korvane::EditorMessage",
                                            "Saving into the file \"%1\" failed: %2.")
                    .arg(name, detail),
                problem);
        case Problem::kCutWhileSaving:
            return WithWhatWasWritten(
                QCoreApplication::translate(
                    "korvane::EditorMessage",
                    "Saving into the file \"%1\" failed: another program cut it short or "
                    "changed its length while it was being saved.")
                    .arg(name),
                problem);
        case Problem::kNulInName:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The name \"%1\" holds a NUL character, so it names no file.")
                .arg(name);
    }
    return QCoreApplication::translate("korvane::EditorMessage", "The file \"%1\" can't be used.")
        .arg(name);
}

QString Text(const EditorMessage &message, const QString &name) {
    switch (message.subject) {
        case Subject::kNoFile:
            return Lines(
                {QCoreApplication::translate("korvane::EditorMessage",
                                             "Please load a Korvane File or"),
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "im gonna go Super Saiya-jin on your ass.")});
        case Subject::kSaveState:
            return WhatIsWrong(message, name);
        case Subject::kNoHeader:
            return Lines(
                {QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "The file \"%1\" does not begin as a save state does.")
                     .arg(name),
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "Save would change %Ln bytes at fixed places "
                                             "in it, which damages any other kind of "
                                             "file.",
                                             nullptr, message.byte_count),
                 QCoreApplication::translate("korvane::EditorMessage", "Load it anyway?")});
        case Subject::kOtherFile:
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The name \"%1\" now leads to another file than the one the editor "
                              "loaded it from.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Subject::kChanged:
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The file \"%1\" has changed since the editor loaded or last saved "
                              "it: another program has written into it.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Subject::kOtherComputer:
            return Lines({QCoreApplication::translate("korvane::EditorMessage",
                                                      "The file \"%1\" is on another computer.")
                              .arg(name),
                          QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The editor opens save states on this computer only.")});
        case Subject::kOutOfRange:
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "A value is out of its range, so nothing was saved into the file \"%1\".")
                .arg(name);
    }
    return {};
}

}  // namespace

QString EditorMessageText(const EditorMessage &message) {
    return EditorMessageText(message, ShownFileName(message));
}

QString ShownFileName(const EditorMessage &message) {
    return Shown(message.file_name);
}

QString EditorMessageText(const EditorMessage &message, const QString &shown_name) {
    QString text = Text(message, shown_name);
    if (message.nothing_saved) {
        return Lines(
            {text, QCoreApplication::translate("korvane::EditorMessage", "Nothing was saved.")});
    }
    return text;
}

QString EditorTitle() {
    return QStringLiteral("Korvane - Quellmark");
}

}  // namespace korvane
