// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "open_file_dialog_adapter.h"

#include "editor_message_text.h"

namespace korvane {

// Both in the user's language, the filter's patterns as they were.
void OpenFileDialogAdapter::SetDialogTitle(const std::string &title) {
    title_ = FixedText(title);
}

void OpenFileDialogAdapter::SetFilter(const std::string &filter) {
    // Kept as UTF-8, which is how SystemFilter reads it back on Windows.
    filter_ = FixedText(filter).toStdString();
}

QStringList OpenFileDialogAdapter::NameFilters(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // The closing "|" leaves an empty last part: five parts give pairs at 0 and 2, and 4 has no
    // partner. An empty filter is one part and gives no pairs.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        QString patterns = parts[i + 1];
        // Qt separates patterns by spaces: "*.a;*.b" becomes "*.a *.b".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // An empty pair, as in "||", would otherwise be listed as " ()".
        if (description.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(suffix) ? description
                                                 : description + QLatin1Char(' ') + suffix);
    }
    return filters;
}

}  // namespace korvane
