// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "adapters/core_file_name.h"

#include <QDir>
#include <QFile>

namespace korvane {

// Converts file names between Qt's strings and the core's byte strings, one function each way,
// with the platform's rule picked at compile time.
std::string ToCoreFileName(const QString &name) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(name).toStdString();
#else
    return QFile::encodeName(name).toStdString();
#endif
}

QString FromCoreFileName(const std::string &name) {
#ifdef Q_OS_WIN
    // Qt works with forward slashes, so "C:\a\b" comes back as "C:/a/b".
    return QDir::fromNativeSeparators(QString::fromStdString(name));
#else
    return QFile::decodeName(QByteArray::fromStdString(name));
#endif
}

}  // namespace korvane
