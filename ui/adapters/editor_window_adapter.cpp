// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/editor_window_adapter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "accessibility/window_speech.h"
#include "adapters/core_file_name.h"
#include "field_text.h"
#include "layout/field_controls.h"
#include "widgets/field_box.h"

namespace korvane {

QString CorrectionSentence(std::size_t field, const QString &text) {
    const SaveStateField &row = kSaveStateFields[field];
    const auto *control = std::ranges::find(kFieldControls, row.name, &FieldControl::field);
    // A rule puts in nothing but a bound's text: the greatest, or else the
    // least.
    const bool at_most = text == QString::fromStdString(FormatFieldValue(row.maximum));
    return QCoreApplication::translate(kFieldControlsContext,
                                       at_most ? control->held_at_most : control->held_at_least)
        .arg(text);
}

QString LoadedSentence(const std::string &file_name) {
    //: Told to a screen reader once File > Load has shown a save state's
    //: values; %1 is the file's name without its folder.
    return QCoreApplication::translate("korvane::EditorWindow", "Loaded %1.")
        .arg(QFileInfo(FromCoreFileName(file_name)).fileName());
}

QString SavedSentence() {
    //: Told to a screen reader once File > Save has written the values shown.
    return QCoreApplication::translate("korvane::EditorWindow", "Saved.");
}

void EditorWindowAdapter::Loaded(const std::string &file_name) {
    SayOnceActive(window_, LoadedSentence(file_name));
}

void EditorWindowAdapter::Saved() {
    SayOnceActive(window_, SavedSentence());
}

void EditorWindowAdapter::FieldCorrected(std::size_t field) {
    // The box's text is already the rule's.
    FieldBox *box = boxes_[field];
    box->AnnounceCorrection(CorrectionSentence(field, box->text()));
}

}  // namespace korvane
