// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_window_adapter.h"

#include <QCoreApplication>
#include <algorithm>

#include "field_box.h"
#include "field_controls.h"
#include "field_text.h"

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

void EditorWindowAdapter::FieldCorrected(std::size_t field) {
    // The box's text is already the rule's.
    FieldBox *box = boxes_[field];
    box->AnnounceCorrection(CorrectionSentence(field, box->text()));
}

}  // namespace korvane
