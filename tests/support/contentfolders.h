// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Where a content file's name is found: in a temporary folder with "cur", made
// the current folder while resolve runs, and "content", the content file's
// folder, each holding the files listed (a path ending in a name makes the
// folders on the way). resolve gets the temporary folder and the content
// folder; the path it gives comes back relative to the temporary folder.
inline QString ResolvedBetweenFolders(const QStringList &inCurrent, const QStringList &inContent,
                                      const std::function<QString(const QString &root, const QString &content)> &resolve)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    dir.mkpath(QStringLiteral("cur"));
    dir.mkpath(QStringLiteral("content"));
    auto make = [&dir](const QString &folder, const QStringList &files) {
        for (const QString &file : files) {
            const QString path = dir.filePath(folder + u'/' + file);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile(path).open(QIODevice::WriteOnly);
        }
    };
    make(QStringLiteral("cur"), inCurrent);
    make(QStringLiteral("content"), inContent);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.filePath(QStringLiteral("cur")));
    const QString resolved = resolve(root.path(), dir.filePath(QStringLiteral("content")));
    QDir::setCurrent(previous);
    return QDir::cleanPath(dir.relativeFilePath(resolved));
}
