// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "editor_session.h"

#include "field_rules.h"
#include "field_text.h"

namespace korvane {

namespace {

// Marks a command as running for as long as it is in scope.
class RunningCommand {
public:
    explicit RunningCommand(bool &running) : running_(running) { running_ = true; }
    ~RunningCommand() { running_ = false; }
    RunningCommand(const RunningCommand &) = delete;
    RunningCommand &operator=(const RunningCommand &) = delete;

private:
    bool &running_;
};

}  // namespace

EditorSession::EditorSession(const EditorPorts &ports, FileAccess &files)
    : ports_(ports), files_(files) {}

bool EditorSession::Load() {
    if (command_running_) {
        return false;
    }
    const RunningCommand running(command_running_);
    const std::optional<std::string> chosen = ports_.open_dialog.AskForSaveState();
    if (!chosen) {
        // Cancel cancels: with a file loaded, nothing is read again and the
        // boxes keep what the user typed. Before any file has been loaded
        // the user is told that there is none.
        if (loaded_file_name_.empty()) {
            ports_.messages.Show(NoFileMessage());
        }
        return true;
    }
    LoadNamed(*chosen);
    return true;
}

bool EditorSession::Open(const std::string &file_name) {
    if (command_running_) {
        return false;
    }
    const RunningCommand running(command_running_);
    ports_.open_dialog.StartFrom(file_name);
    LoadNamed(file_name);
    return true;
}

void EditorSession::LoadNamed(const std::string &file_name) {
    if (file_name.empty()) {
        ports_.messages.Show(NoFileMessage());
        return;
    }
    // Save is enabled as soon as there is a name, before the file is read.
    // Should the read fail, or the user decline a file that is no save
    // state, the editor goes back to where it stood: the texts untouched,
    // Save enabled only if an earlier Load succeeded, and aimed at the file
    // that Load read. Otherwise Save would write the texts of another file,
    // or empty ones, into a file the user never saw.
    ports_.window.SetSaveEnabled(true);
    const auto restore = [this] { ports_.window.SetSaveEnabled(!loaded_file_name_.empty()); };
    SaveStateContents contents;
    try {
        contents = ReadSaveState(files_, file_name);
    } catch (const SaveStateError &error) {
        restore();
        ports_.messages.Show(ProblemMessage(error.problem(), FileCommand::kLoad));
        return;
    }
    // Every state that the emulator writes begins with its header. Any other
    // file may be anything, and Save would change bytes in it, so only the
    // user's word loads it.
    if (!contents.has_header && !ports_.messages.Ask(NoHeaderQuestion(file_name))) {
        restore();
        return;
    }
    loaded_file_name_ = file_name;
    loaded_ = {contents.file, contents.values, true, contents.has_header};
    unconfirmed_ = false;
    // Each SetText runs that field's rule before the next value is shown.
    showing_file_ = true;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        ports_.fields[i].get().SetText(FormatFieldValue(contents.values[i]));
    }
    showing_file_ = false;
    UpdateModified();
    ports_.window.Loaded(file_name);
}

bool EditorSession::Save() {
    // The menu item is disabled until a Load succeeds; the session holds
    // to the same rule for whoever calls it directly.
    if (command_running_ || loaded_file_name_.empty()) {
        return false;
    }
    const RunningCommand running(command_running_);
    // A copy: the name that the Save began with is the one it writes into
    // and asks about, to its end.
    SaveInto(std::string(loaded_file_name_));
    return true;
}

void EditorSession::SaveInto(const std::string &file_name) {
    SaveStateValues values{};
    try {
        // The rules have kept every text in its field's range, so these
        // conversions can't overflow; should one ever do, nothing is written.
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            values[i] =
                ToFieldValue(kSaveStateFields[i], ParseFieldText(ports_.fields[i].get().Text()));
        }
        SaveOutcome outcome = WriteSaveStateFieldsOver(files_, file_name, values, loaded_);
        while (outcome.check != SaveCheck::kAsExpected) {
            // Another file under the name, or another program's values or
            // contents in it: the values shown came from what was loaded,
            // and would undo the other's. Only the user's word writes them,
            // and only into the file as it was asked about: the question may
            // stay open for as long as the user likes, and the file is not
            // held open meanwhile, so it is looked at again after a Yes and
            // asked about again should it have changed once more.
            if (!ports_.messages.Ask(ChangedFileQuestion(file_name, outcome.check))) {
                return;
            }
            outcome = WriteSaveStateFieldsOver(files_, file_name, values, outcome.found);
        }
        loaded_ = {outcome.file, values, true, outcome.found.has_header};
        unconfirmed_ = false;
    } catch (const SaveStateError &error) {
        const SaveStateProblem::Kind kind = error.problem().kind;
        if (kind == SaveStateProblem::Kind::kWriteFailed ||
            kind == SaveStateProblem::Kind::kCutWhileSaving) {
            // What the file holds now, as far as it could be read back: the
            // next Save checks against it, and the marker stays until a
            // Save succeeds, since no byte of this one is known to be on
            // the disk.
            loaded_ = error.problem().left;
            unconfirmed_ = true;
            UpdateModified();
        }
        ports_.messages.Show(ProblemMessage(error.problem(), FileCommand::kSave));
        return;
    } catch (const FieldValueOverflow &) {
        ports_.messages.Show(OutOfRangeMessage(file_name));
        return;
    }
    // The boxes now show what the file holds, as Save wrote it.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        ShowValueOf(i);
    }
    UpdateModified();
    ports_.window.Saved();
}

void EditorSession::FieldTextChanged(std::size_t field) {
    TextBox &box = ports_.fields[field].get();
    const std::string typed = box.Text();
    ApplyFieldRule(kSaveStateFields[field], box);
    // A replacement re-enters here with the rule's own text, which the
    // nested run leaves alone; so only the outer run sees a change.
    if (!showing_file_ && box.Text() != typed) {
        ports_.window.FieldCorrected(field);
    }
    UpdateModified();
}

void EditorSession::FieldLeft(std::size_t field) {
    if (!loaded_file_name_.empty()) {
        ShowValueOf(field);
    }
}

std::optional<int> EditorSession::FieldValue(std::size_t field) const {
    try {
        return ToFieldValue(kSaveStateFields[field],
                            ParseFieldText(ports_.fields[field].get().Text()));
    } catch (const FieldValueOverflow &) {
        return std::nullopt;
    }
}

void EditorSession::ShowValueOf(std::size_t field) {
    const std::optional<int> value = FieldValue(field);
    TextBox &box = ports_.fields[field].get();
    if (value && box.Text() != FormatFieldValue(*value)) {
        box.SetText(FormatFieldValue(*value));
    }
}

void EditorSession::UpdateModified() {
    // A value shown other than the one stored counts, also one that Load's
    // rule corrected ("1" for a stored 0): Save would change the file.
    bool modified = false;
    if (!loaded_file_name_.empty() && !showing_file_) {
        modified = unconfirmed_ || !loaded_.values_known;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            modified = modified || FieldValue(i) != loaded_.values[i];
        }
    }
    ports_.window.SetModified(modified);
}

}  // namespace korvane
