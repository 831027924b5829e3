// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "file_drop.h"

#include <QMimeData>
#include <QUrl>

namespace korvane {

// Lets a drag through only when it comes down to a single local path; the first test that fails
// gives nullopt.
std::optional<QString> DroppedFile(const QMimeData &data) {
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return std::nullopt;
    }
    const QString path = urls.constFirst().toLocalFile();
    // A URL can have the file scheme and still no path.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace korvane
