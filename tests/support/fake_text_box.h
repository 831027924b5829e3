// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text_box.h"

namespace korvane::testing {

// A text box whose SetText raises the change notification at once, nested,
// as a real one does. It records every text written and how deep the
// notifications went.
class FakeTextBox final : public TextBox {
public:
    std::function<void(FakeTextBox &)> on_change;

    std::string Text() const override { return text_; }
    void SetText(const std::string &text) override {
        text_ = text;
        written.push_back(text);
        ++depth_;
        deepest = std::max(deepest, depth_);
        ++changes;
        if (on_change) {
            on_change(*this);
        }
        --depth_;
    }

    std::vector<std::string> written;
    int changes = 0;
    int deepest = 0;

private:
    std::string text_;
    int depth_ = 0;
};

}  // namespace korvane::testing
