// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_session.h"

#include "field_text.h"
#include "save_state_io.h"

namespace korvane {

EditorSession::EditorSession(const EditorPorts &ports, FileAccess &files)
    : ports_(ports), files_(files) {}

void EditorSession::WindowLoad() {
    ports_.save.SetEnabled(false);
}

void EditorSession::Load() {
    OpenFileDialog &dialog = ports_.open_dialog;
    dialog.SetDialogTitle(kOpenDialogTitle);
    dialog.SetFilter(kOpenDialogFilter);
    dialog.SetCancelError(false);
    dialog.ShowOpen();
    LoadNamed(dialog.FileName());
}

void EditorSession::Open(const std::string &file_name) {
    ports_.open_dialog.SetFileName(file_name);
    LoadNamed(file_name);
}

void EditorSession::LoadNamed(const std::string &file_name) {
    if (file_name.empty()) {
        ports_.messages.Show(kNoFileMessage, kMessageInformation, kEditorTitle);
        return;
    }
    // Save is enabled as soon as there is a name, before the file is read.
    // Should the read fail, the editor goes back to where it stood: the
    // texts untouched, Save enabled only if an earlier Load succeeded, and
    // aimed at the file that Load read. Otherwise Save would write the texts
    // of another file, or empty ones, into a file the user never saw.
    ports_.save.SetEnabled(true);
    SaveStateValues values{};
    try {
        values = ReadSaveStateFields(files_, file_name);
    } catch (const SaveStateError &error) {
        ports_.save.SetEnabled(!loaded_file_name_.empty());
        ports_.messages.Show(ProblemMessage(error.problem(), FileCommand::kLoad), kMessageWarning,
                             kEditorTitle);
        return;
    }
    loaded_file_name_ = file_name;
    // Each SetText runs that field's rule before the next value is shown.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        ports_.fields[i].get().SetText(FormatFieldValue(values[i]));
    }
}

void EditorSession::Save() {
    // The menu item is disabled until a Load succeeds; the session holds
    // to the same rule for whoever calls it directly.
    if (loaded_file_name_.empty()) {
        return;
    }
    try {
        // The rules have kept every text in its field's range, so these
        // conversions can't overflow; should one ever do, nothing is written.
        SaveStateValues values{};
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            values[i] =
                ToFieldValue(kSaveStateFields[i], ParseFieldText(ports_.fields[i].get().Text()));
        }
        WriteSaveStateFields(files_, loaded_file_name_, values);
    } catch (const SaveStateError &error) {
        ports_.messages.Show(ProblemMessage(error.problem(), FileCommand::kSave), kMessageWarning,
                             kEditorTitle);
    } catch (const FieldValueOverflow &) {
        ports_.messages.Show(OutOfRangeMessage(loaded_file_name_), kMessageWarning, kEditorTitle);
    }
}

void EditorSession::Exit() {
    ports_.program.EndProgram();
}

}  // namespace korvane
