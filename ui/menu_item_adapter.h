// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>

#include "editor_ports.h"

namespace korvane {

// A menu entry on its QAction: a disabled action can't be chosen, by mouse
// or by access key.
class MenuItemAdapter final : public MenuItem {
public:
    explicit MenuItemAdapter(QAction *action) : action_(action) {}

    void SetEnabled(bool enabled) override { action_->setEnabled(enabled); }

private:
    QAction *action_;
};

}  // namespace korvane
