#include "editor_session.h"

#include "field_text.h"
#include "save_state_io.h"

namespace korvane {

EditorSession::EditorSession(const EditorControls &controls, FileAccess &files)
    : controls_(controls), files_(files) {}

void EditorSession::WindowLoad() {
    controls_.save.SetEnabled(false);
}

void EditorSession::Load() {
    OpenFileDialog &dialog = controls_.open_dialog;
    dialog.SetDialogTitle(kOpenDialogTitle);
    dialog.SetFilter(kOpenDialogFilter);
    dialog.SetCancelError(false);
    dialog.ShowOpen();
    if (dialog.FileName().empty()) {
        controls_.messages.Show(kNoFileMessage, kMessageInformation, kEditorTitle);
        return;
    }
    // Save becomes available as soon as there is a name, even if reading the
    // file then fails: the user may mend the file and save into it.
    controls_.save.SetEnabled(true);
    SaveStateValues values;
    try {
        values = ReadSaveStateFields(files_, dialog.FileName());
    } catch (const SaveStateError &error) {
        controls_.messages.Show(error.what(), kMessageWarning, kEditorTitle);
        return;
    }
    // Each SetText runs that field's rule before the next value is shown.
    controls_.beans.SetText(FormatFieldValue(values.beans));
    controls_.player1_hp.SetText(FormatFieldValue(values.player1_hp));
    controls_.player2_hp.SetText(FormatFieldValue(values.player2_hp));
}

void EditorSession::Save() {
    const std::string file_name = controls_.open_dialog.FileName();
    try {
        // The rules have kept every text in its field's range, so these
        // conversions can't overflow; should one ever do, nothing is written.
        SaveStateValues values;
        values.beans = ToByteValue(ParseFieldText(controls_.beans.Text()));
        values.player1_hp = ToWordValue(ParseFieldText(controls_.player1_hp.Text()));
        values.player2_hp = ToWordValue(ParseFieldText(controls_.player2_hp.Text()));
        WriteSaveStateFields(files_, file_name, values);
    } catch (const SaveStateError &error) {
        controls_.messages.Show(error.what(), kMessageWarning, kEditorTitle);
    } catch (const FieldValueOverflow &) {
        controls_.messages.Show(
            "A value is out of its range, so nothing was saved into the file \"" + file_name +
                "\".",
            kMessageWarning, kEditorTitle);
    }
}

void EditorSession::Exit() {
    controls_.program.EndProgram();
}

}  // namespace korvane
