// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/editor_message_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <system_error>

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
    // A sentence of its own: the lines below are a list, not its end.
    QStringList lines{QCoreApplication::translate("korvane::EditorMessage",
                                                  "Only some of the new values were saved.")};
    for (const FieldControl &control : kFieldControls) {
        const QString caption =
            QCoreApplication::translate(kFieldControlsContext, control.caption);
        switch (problem.fields[FieldIndex(control.field)]) {
            case FieldWrite::kUnchanged:
                break;
            case FieldWrite::kSaved:
                //: A line of a list after "Only some of the new values were saved.":
                //: %1 is a field's caption ("Player 1 HP", "Beans"), which the
                //: word must agree with.
                lines << QCoreApplication::translate("korvane::EditorMessage", "%1: saved")
                             .arg(caption);
                break;
            case FieldWrite::kNotSaved:
                //: A line of a list after "Only some of the new values were saved.":
                //: %1 is a field's caption ("Player 1 HP", "Beans"), which the
                //: words must agree with.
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

// The format named as the sentence of its kind takes it, "it is an archive
// %2" or "it is compressed %2": each sentence has phrases of its own, as a
// language may word a format one way after an archive and another after
// compressed ("ein Archiv im tar-Format", "mit gzip komprimiert"). The
// names stay as their makers spell them.
QString FormatPhrase(const ArchiveFormat &format) {
    using Naming = ArchiveFormat::Naming;
    const QString name = FromView(format.name);
    const QString other = FromView(format.other);
    const bool archive = format.kind == ArchiveKind::kArchive;
    switch (format.naming) {
        case Naming::kName:
            break;
        case Naming::kEither:
            return (archive
                        //: Names the format in "it is an archive %2": two formats that a
                        //: file's first bytes can't tell apart ("Zstandard", "LZ4").
                        ? QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the %1 or the %2 format", "archive")
                        //: Names the format in "it is compressed %2": two formats that a
                        //: file's first bytes can't tell apart ("Zstandard", "LZ4").
                        : QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the %1 or the %2 format", "compressed"))
                .arg(name, other);
        case Naming::kLegacy:
            return (archive
                        //: Names the format in "it is an archive %2": the older form of
                        //: the format %1 ("LZ4"), which its tool still reads.
                        ? QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the legacy %1 format", "archive")
                        //: Names the format in "it is compressed %2": the older form of
                        //: the format %1 ("LZ4"), which its tool still reads.
                        : QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the legacy %1 format", "compressed"))
                .arg(name);
        case Naming::kMakers:
            return (archive
                        //: Names the format in "it is an archive %2": %1 is the format
                        //: ("SZDD"), %2 its maker ("Microsoft").
                        ? QCoreApplication::translate("korvane::EditorMessage",
                                                      "in %2's %1 format", "archive")
                        //: Names the format in "it is compressed %2": %1 is the format
                        //: ("SZDD"), %2 its maker ("Microsoft").
                        : QCoreApplication::translate("korvane::EditorMessage",
                                                      "in %2's %1 format", "compressed"))
                .arg(name, other);
        case Naming::kProgram:
            return (archive
                        //: Names the format in "it is an archive %2": %1 is a program
                        //: ("compress"), %2 its format, known by its files' extension (".Z").
                        ? QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the %2 format of the %1 program",
                                                      "archive")
                        //: Names the format in "it is compressed %2": %1 is a program
                        //: ("compress"), %2 its format, known by its files' extension (".Z").
                        : QCoreApplication::translate("korvane::EditorMessage",
                                                      "in the %2 format of the %1 program",
                                                      "compressed"))
                .arg(name, other);
    }
    return (archive
                //: Names the format in "it is an archive %2": %1 is its name ("tar",
                //: "ZIP"), which stays as it is.
                ? QCoreApplication::translate("korvane::EditorMessage", "in the %1 format",
                                              "archive")
                //: Names the format in "it is compressed %2": %1 is its name ("gzip",
                //: "bzip2"), which stays as it is.
                : QCoreApplication::translate("korvane::EditorMessage", "in the %1 format",
                                              "compressed"))
        .arg(name);
}

// An archive is unpacked and a compressed file decompressed: tar, cpio, ar
// and RPM hold their files uncompressed.
QString ArchiveText(const QString &name, const ArchiveFormat &format) {
    const QString phrase = FormatPhrase(format);
    if (format.kind == ArchiveKind::kArchive) {
        return Lines(
            {//: %1 is the file's name; %2 names the archive's format, as the phrases
             //: "in the %1 format" (archive) word it: "in the tar format".
             QCoreApplication::translate("korvane::EditorMessage",
                                         "The file \"%1\" is not a save state: it is an "
                                         "archive %2.")
                 .arg(name, phrase),
             QCoreApplication::translate("korvane::EditorMessage",
                                         "Unpack it first, then load the save state inside it.")});
    }
    return Lines(
        {//: %1 is the file's name; %2 names the compression's format, as the phrases
         //: "in the %1 format" (compressed) word it: "in the gzip format".
         QCoreApplication::translate("korvane::EditorMessage",
                                     "The file \"%1\" is not a save state: it is compressed "
                                     "%2.")
             .arg(name, phrase),
         QCoreApplication::translate("korvane::EditorMessage",
                                     "Decompress it first, then load the save state inside it.")});
}

// The common reasons why the system fails a call, in the program's words.
struct ReasonText {
    std::errc code;
    const char *text;
};
constexpr ReasonText kReasonTexts[] = {
    {std::errc::no_space_on_device,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "there is no space left on the disk")},
    {std::errc::io_error,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage",
                       "the disk or its connection reported an input/output error")},
    {std::errc::read_only_file_system,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "the disk that holds it can only be read")},
    {std::errc::permission_denied,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "you don't have permission to do that")},
    {std::errc::operation_not_permitted,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "you don't have permission to do that")},
    {std::errc::no_such_file_or_directory,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "the file no longer exists")},
    {std::errc::file_too_large,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "the file is too large for the system")},
    {std::errc::interrupted,
     //: Why a file could not be saved, read or opened: ends a sentence after its
     //: colon ("Saving into the file "a.zs1" failed: %2."), which adds the full stop.
     QT_TRANSLATE_NOOP("korvane::EditorMessage", "the system interrupted it")},
};

// Why the system failed a call, in the user's language for the common
// reasons, as the end of a sentence after a colon; the system's own words,
// in the C library's language, only for the rest.
QString SystemReason(const SaveStateProblem &problem) {
    for (const ReasonText &reason : kReasonTexts) {
        if (problem.system_code == reason.code) {
            return QCoreApplication::translate("korvane::EditorMessage", reason.text);
        }
    }
    return QString::fromStdString(problem.system_reason);
}

// What kept a save state from use, for the command that met it.
QString WhatIsWrong(const EditorMessage &message, const QString &name) {
    const SaveStateProblem &problem = message.problem;
    const QString detail = SystemReason(problem);
    switch (problem.kind) {
        case Problem::kNotFound:
            //: %1 is the file's name, as the user gave it.
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" does not exist.")
                .arg(name);
        case Problem::kAccessDenied:
            if (message.command == FileCommand::kLoad) {
                //: %1 is the file's name, as the user gave it.
                return QCoreApplication::translate(
                           "korvane::EditorMessage",
                           "The file \"%1\" can't be read: you don't have permission to open it.")
                    .arg(name);
            }
            //: %1 is the file's name, as the user gave it.
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The file \"%1\" can't be written: it is read-only, or you don't have "
                       "permission to change it.")
                .arg(name);
        case Problem::kIsFolder:
            //: %1 is the folder's name, as the user gave it.
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "\"%1\" is a folder, not a save state.")
                .arg(name);
        case Problem::kOpenFailed:
            //: %1 is the file's name; %2 why the system could not open it, a phrase
            //: that ends the sentence ("the disk or its connection reported ...").
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" can't be opened: %2.")
                .arg(name, detail);
        case Problem::kNotRegular:
            //: %1 is the name of a device, a pipe or a socket.
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "\"%1\" is not a regular file, so it can't be a save state.")
                .arg(name);
        case Problem::kArchive:
            return ArchiveText(name, problem.archive_format);
        case Problem::kTooShort:
            //: One sentence over two lines: %1 is the file's name, %n its size in
            //: bytes, %2 the least size of a save state.
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" is too short to be a save "
                                               "state:\nit is %Ln bytes long, and a save state "
                                               "is at least %2 bytes long.",
                                               nullptr, Count(problem.size))
                .arg(name, QLocale().toString(static_cast<qlonglong>(kMinimumSaveStateSize)));
        case Problem::kReadFailed:
            //: %1 is the file's name; %2 why the system could not read it, a phrase
            //: that ends the sentence ("the disk or its connection reported ...").
            return QCoreApplication::translate("korvane::EditorMessage",
                                               "The file \"%1\" could not be read: %2.")
                .arg(name, detail);
        case Problem::kWriteFailed:
            return WithWhatWasWritten(
                //: %1 is the file's name; %2 why the system could not write it, a phrase
                //: that ends the sentence ("there is no space left on the disk").
                QCoreApplication::translate("korvane::EditorMessage",
                                            "Saving into the file \"%1\" failed: %2.")
                    .arg(name, detail),
                problem);
        case Problem::kCutWhileSaving:
            return WithWhatWasWritten(
                //: %1 is the file's name.
                QCoreApplication::translate(
                    "korvane::EditorMessage",
                    "Saving into the file \"%1\" failed: another program cut it short or "
                    "changed its length while it was being saved.")
                    .arg(name),
                problem);
        case Problem::kNulInName:
            //: %1 is the name given, with the NUL shown as a symbol.
            return QCoreApplication::translate(
                       "korvane::EditorMessage",
                       "The name \"%1\" holds a NUL character, so it names no file.")
                .arg(name);
    }
    //: %1 is the file's name, as the user gave it.
    return QCoreApplication::translate("korvane::EditorMessage", "The file \"%1\" can't be used.")
        .arg(name);
}

QString Text(const EditorMessage &message, const QString &name) {
    switch (message.subject) {
        case Subject::kNoFile:
            //: What File > Load says when no file was chosen: a joke between
            //: players, one sentence over two lines, rough and informal.
            return QCoreApplication::translate(
                "korvane::EditorMessage",
                "Please load a Korvane File or\nim gonna go Super Saiya-jin on your ass.");
        case Subject::kSaveState:
            return WhatIsWrong(message, name);
        case Subject::kNoHeader:
            return Lines(
                //: %1 is the file's name. A question follows two lines below.
                {QCoreApplication::translate(
                     "korvane::EditorMessage",
                     "The file \"%1\" does not begin as a save state does.")
                     .arg(name),
                 //: %n is how many bytes Save would change (5); "it" is the file named
                 //: in the line above.
                 QCoreApplication::translate("korvane::EditorMessage",
                                             "Save would change %Ln bytes at fixed places "
                                             "in it, which damages any other kind of "
                                             "file.",
                                             nullptr, message.byte_count),
                 QCoreApplication::translate("korvane::EditorMessage", "Load it anyway?")});
        case Subject::kOtherFile:
            //: %1 is the file's name: a link changed, or another file was renamed
            //: over it, since the editor loaded it.
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The name \"%1\" now leads to a different file from the one the "
                              "editor loaded.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Subject::kChanged:
            //: %1 is the file's name.
            return Lines({QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The file \"%1\" has changed since the editor loaded or last saved "
                              "it: another program has written into it.")
                              .arg(name),
                          QCoreApplication::translate("korvane::EditorMessage",
                                                      "Save the values shown into it anyway?")});
        case Subject::kOtherComputer:
            //: %1 is the address dropped onto the window (file://host/...).
            return Lines({QCoreApplication::translate("korvane::EditorMessage",
                                                      "The file \"%1\" is on another computer.")
                              .arg(name),
                          QCoreApplication::translate(
                              "korvane::EditorMessage",
                              "The editor opens save states on this computer only.")});
        case Subject::kOutOfRange:
            //: %1 is the file's name.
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
