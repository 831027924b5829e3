// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/file_drop.h"

#include <QMimeData>
#include <QSysInfo>
#include <QUrl>

#include "adapters/core_file_name.h"

namespace korvane {
namespace {

// Whether an address's path names one file, from the root: a relative path
// ("file:dd/one.zst") would be taken from the program's working folder, and
// a separator percent-encoded inside a segment ("sub%2Fx.zst") would name a
// file in another folder. Both name another file than the address does.
bool NamesOneFileFromTheRoot(const QUrl &url) {
    const QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/'))) {
        return false;
    }
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        const QByteArray name = QByteArray::fromPercentEncoding(segment.toLatin1());
        if (name.contains('/')) {
            return false;
        }
#ifdef Q_OS_WIN
        // Windows takes a backslash for a separator as well.
        if (name.contains('\\')) {
            return false;
        }
#endif
    }
    return true;
}

#ifndef Q_OS_WIN
// An address of a file on this computer: no host, "localhost", or this
// computer's own name. "file://home/user/b.zst" names the host "home".
bool IsOnThisComputer(const QUrl &url) {
    const QString host = url.host();
    return host.isEmpty() || host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}
#endif

}  // namespace

std::optional<DroppedFile> DroppedFileOf(const QMimeData &data) {
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile() ||
        !NamesOneFileFromTheRoot(urls.constFirst())) {
        return std::nullopt;
    }
    const QUrl &url = urls.constFirst();
    DroppedFile dropped;
#ifdef Q_OS_WIN
    // Windows names files in UTF-16, and a host is a share of the network
    // (\\server\share), which Windows opens as any other file.
    const QString path = url.toLocalFile();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    dropped.file_name = ToCoreFileName(path);
#else
    if (!IsOnThisComputer(url)) {
        dropped.other_host_address = url.toDisplayString();
        return dropped;
    }
    // The path's own bytes: decoding them as UTF-8, as toLocalFile() does,
    // would turn a byte that isn't UTF-8 into another character, and so
    // another file's name.
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    dropped.file_name = path.toStdString();
#endif
    return dropped;
}

}  // namespace korvane
