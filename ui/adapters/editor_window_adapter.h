// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "editor_ports.h"
#include "save_state_field.h"

namespace korvane {

class FieldBox;

// What a screen reader says when the rule of FIELD (its index in the field
// table) has put TEXT, a bound of the field, in place of what was typed:
// "255, the most Beans can hold", in the user's language.
QString CorrectionSentence(std::size_t field, const QString &text);

// What a screen reader says once a Load has shown FILE_NAME's values (the
// name as the core takes it), and once a Save has written them, in the
// user's language.
QString LoadedSentence(const std::string &file_name);
QString SavedSentence();

// The main window as the session sees it. Unsaved edits show as Qt's
// modified marker in the title ("[*]" in the title text): the title reads
// "Korvane - Quellmark*" while a box holds a value other than the file's.
class EditorWindowAdapter final : public EditorWindow {
public:
    EditorWindowAdapter(QWidget *window, const std::array<FieldBox *, kFieldCount> &boxes,
                        QAction *save)
        : window_(window), boxes_(boxes), save_(save) {}

    // A disabled action can't be chosen, by mouse or by access key.
    void SetSaveEnabled(bool enabled) override { save_->setEnabled(enabled); }
    void SetModified(bool modified) override { window_->setWindowModified(modified); }
    void FieldCorrected(std::size_t field) override;
    // Told to a screen reader: "Loaded game.zs1." and "Saved.".
    void Loaded(const std::string &file_name) override;
    void Saved() override;

private:
    QWidget *window_;
    std::array<FieldBox *, kFieldCount> boxes_;
    QAction *save_;
};

}  // namespace korvane
