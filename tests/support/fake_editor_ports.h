// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor_ports.h"

namespace korvane::testing {

// An Open dialog that answers from a script: each ShowOpen takes the next
// answer, a file name or a cancel (nullopt), which keeps the name before.
class FakeOpenFileDialog final : public OpenFileDialog {
public:
    std::deque<std::optional<std::string>> answers;

    void SetDialogTitle(const std::string &title) override { this->title = title; }
    void SetFilter(const std::string &filter) override { this->filter = filter; }
    void SetCancelError(bool cancel_error) override { this->cancel_error = cancel_error; }
    bool ShowOpen() override {
        ++shown;
        if (answers.empty()) {
            return false;
        }
        const std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (answer) {
            file_name = *answer;
        }
        return answer.has_value();
    }
    std::string FileName() const override { return file_name; }
    void SetFileName(const std::string &file_name) override { this->file_name = file_name; }

    std::string title;
    std::string filter;
    std::optional<bool> cancel_error;
    std::string file_name;
    int shown = 0;
};

// Messages are recorded; each question takes the next scripted answer, and
// No, the default, once the script has run out.
class FakeMessageDialog final : public MessageDialog {
public:
    struct Message {
        EditorMessage message;
        int style;
        std::string title;
    };
    void Show(const EditorMessage &message, int style, const std::string &title) override {
        shown.push_back({message, style, title});
    }
    bool Ask(const EditorMessage &question, const std::string &title) override {
        asked.push_back({question, 0, title});
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<Message> shown;
    std::vector<Message> asked;
    std::deque<bool> answers;
};

class FakeEditorWindow final : public EditorWindow {
public:
    void SetModified(bool modified) override { this->modified = modified; }
    void FieldCorrected(std::size_t field) override { corrected.push_back(field); }
    bool modified = false;
    std::vector<std::size_t> corrected;
};

// Disabled at first, as the window's Save is until a Load succeeds.
class FakeMenuItem final : public MenuItem {
public:
    void SetEnabled(bool enabled) override { this->enabled = enabled; }
    bool enabled = false;
};

}  // namespace korvane::testing
