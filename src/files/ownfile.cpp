// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ownfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What lies at the path itself, a link to nothing included; 0 when nothing does.
mode_t kindAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

bool occupied(const QString &path)
{
    return kindAt(path) != 0;
}

} // namespace

namespace OwnFile {

QString SetAside(const QString &path)
{
    QString aside = path + QStringLiteral(".broken");
    for (int n = 2; occupied(aside) && n < 1000; ++n)
        aside = path + QStringLiteral(".broken.%1").arg(n);
    // rename(2) moves a link itself; Qt's would refuse a link to nothing.
    if (occupied(aside) || std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QString();
    return aside;
}

TDone Write(const QString &path, const QByteArray &contents, QString *setAside)
{
    auto fail = [](const QString &why) { return TDone(TFailure{why}); };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("nelze vytvořit složku %1").arg(QDir::toNativeSeparators(folder)));
    // QSaveFile would write to where a link points.
    if (const mode_t kind = kindAt(path); kind != 0 && kind != S_IFREG) {
        const QString aside = SetAside(path);
        if (aside.isEmpty())
            return fail(QStringLiteral("na jeho místě je odkaz nebo jiný než obyčejný soubor a nelze ho odsunout"));
        if (setAside)
            *setAside = aside;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return fail(file.errorString());
    // The rename itself survives a power cut only once the folder is synced.
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

} // namespace OwnFile
