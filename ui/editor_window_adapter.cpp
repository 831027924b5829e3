// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_window_adapter.h"

#include "field_box.h"

namespace korvane {

void EditorWindowAdapter::FieldCorrected(std::size_t field) {
    // Spoken by FieldBox once the screen-reader support is in; the box's
    // text is already the corrected one.
    static_cast<void>(boxes_[field]);
}

}  // namespace korvane
