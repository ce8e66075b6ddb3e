// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// Puts at path what a stranger may leave where the program expects a file:
// "folder", "pipe" (a named pipe, which blocks whoever opens it to read),
// "device" (a link to /dev/zero, which never ends), "link" (a link to target),
// "dangling" (a link to nothing), or "large:N" (a sparse file of N MiB, made at once).
inline bool PlaceStrangeFile(const QString &kind, const QString &path, const QString &target = QString())
{
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("link"))
        return QFile::link(target, path);
    if (kind == QLatin1String("dangling"))
        return QFile::link(path + QStringLiteral(".nic"), path);
    if (kind.startsWith(QLatin1String("large:"))) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(kind.mid(6).toLongLong() * 1024 * 1024);
    }
    return false;
}
