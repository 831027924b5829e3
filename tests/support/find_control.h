// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QVariant>
#include <QtGlobal>

#include "layout/controls.h"

namespace korvane::testing {

// A window's control by its object name and, for a member of a control
// array, by its index; an index of -1 takes the first of that name.
template <typename T>
T *FindControl(const QObject *window, const char *name, int index = -1) {
    for (T *control : window->findChildren<T *>(QLatin1String(name))) {
        if (index < 0 || control->property(kControlIndexProperty) == QVariant(index)) {
            return control;
        }
    }
    qFatal("no control %s(%d)", name, index);
}

}  // namespace korvane::testing
