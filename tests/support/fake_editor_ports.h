// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor_ports.h"

namespace korvane::testing {

// An Open dialog that answers from a script: each question takes the next
// answer, a file name or a cancel (nullopt), and a cancel once the script
// has run out. It holds the file chosen last, in it or outside it.
// `while_open` runs while it is open, as the window's events do.
class FakeOpenFileDialog final : public OpenFileDialog {
public:
    std::deque<std::optional<std::string>> answers;
    std::function<void()> while_open;

    std::optional<std::string> AskForSaveState() override {
        ++shown;
        if (while_open) {
            while_open();
        }
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (answer) {
            file_name = *answer;
        }
        return answer;
    }
    void StartFrom(const std::string &file_name) override { this->file_name = file_name; }

    std::string file_name;
    int shown = 0;
};

// Messages are recorded; each question takes the next scripted answer, and
// No, the default, once the script has run out. `while_asking` runs while a
// question is open, before it is answered, as another program may act
// while the user thinks.
class FakeMessageDialog final : public MessageDialog {
public:
    void Show(const EditorMessage &message) override { shown.push_back(message); }
    bool Ask(const EditorMessage &question) override {
        asked.push_back(question);
        if (while_asking) {
            while_asking(question);
        }
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<EditorMessage> shown;
    std::vector<EditorMessage> asked;
    std::deque<bool> answers;
    std::function<void(const EditorMessage &)> while_asking;
};

// Save disabled at first, as the window's is until a Load succeeds.
class FakeEditorWindow final : public EditorWindow {
public:
    void SetSaveEnabled(bool enabled) override { save_enabled = enabled; }
    void SetModified(bool modified) override { this->modified = modified; }
    void FieldCorrected(std::size_t field) override { corrected.push_back(field); }
    void Loaded(const std::string &file_name) override { told.push_back("loaded " + file_name); }
    void Saved() override { told.push_back("saved"); }
    bool save_enabled = false;
    bool modified = false;
    std::vector<std::size_t> corrected;
    // What the window was told of each Load and Save that succeeded.
    std::vector<std::string> told;
};

}  // namespace korvane::testing
