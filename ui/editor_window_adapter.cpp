// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_window_adapter.h"

#include "field_box.h"

namespace korvane {

void EditorWindowAdapter::FieldCorrected(std::size_t field) {
    // The box's text is already the rule's.
    boxes_[field]->AnnounceCorrection();
}

}  // namespace korvane
