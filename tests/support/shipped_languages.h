// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace korvane::testing {

// The languages that the program speaks besides English, as the build
// lists them (KORVANE_LANGUAGES in ui/CMakeLists.txt): "de", "fr", ...
inline QStringList ShippedLanguages() {
    return QStringLiteral(KORVANE_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// "C" for English, then every language shipped: the rows of a test that
// walks the languages.
inline QStringList EnglishAndShippedLanguages() {
    return QStringList{QStringLiteral("C")} + ShippedLanguages();
}

}  // namespace korvane::testing
