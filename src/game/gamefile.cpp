// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamefile.h"

#include "gamejson.h"
#include "ownfile.h"
#include "plainfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <sys/stat.h>

namespace {

// A game's history of a long evening takes some hundred kilobytes.
constexpr qint64 MaxGameFileBytes = 16 * 1000 * 1000;

} // namespace

QString GameStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The variable is read at each call and the folder is only named here, not made.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("vortena"));
}

QString GameFilePath(const QString &contentPath, const QString &folder)
{
    const QFileInfo content(contentPath);
    const QString absolute = content.absoluteFilePath();
    // Hashes the path as text, with links unresolved, so a quiz reached by two paths has two saved
    // games. Sixteen hexadecimal digits keep 64 bits of the hash.
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // Only plain characters of the name: it is for a person looking in the folder.
    QString name;
    for (const QChar c : content.completeBaseName()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            name += c;
    }
    // "Dějepis 7.B.dat" gives "Dějepis7B-", the hash and ".json"; the cut to 40 characters does
    // not touch the hash.
    return QDir(folder).filePath(name.left(40) + u'-' + QString::fromLatin1(hash) + QStringLiteral(".json"));
}

TGameFile ReadGameFile(const QString &path)
{
    TGameFile result;
    struct stat status {};
    // lstat also finds a link that leads to nothing, so such a link is reported as Broken below
    // and not taken for a missing game.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return result;
    // Set ahead of the checks, so each early return below reports Broken with its Problem; Read
    // replaces it only after the last check.
    result.Status = TGameFile::Broken;
    // Refuse makes the open itself turn a link away, whatever lay at the path when lstat looked.
    const TResult<QByteArray> bytes = PlainFile::Read(path, MaxGameFileBytes, PlainFile::Links::Refuse);
    if (!bytes) {
        result.Problem = bytes.Reason();
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // A file may be valid JSON and still no game, such as a bare array; that case has its own
    // message.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.Problem = error.error != QJsonParseError::NoError
            ? QStringLiteral("není to JSON (%1 na znaku %2)").arg(error.errorString()).arg(error.offset)
            : QStringLiteral("není v něm uložená hra");
        return result;
    }
    const QJsonValue version = document.object().value(QStringLiteral("version"));
    // A version that is missing or not a number becomes -1 here; isDouble then picks the message,
    // so "3" as a string counts as missing.
    if (version.toDouble(-1) != GameFileVersion) {
        result.Problem = version.isDouble()
            ? QStringLiteral("je ve verzi %1, tento program čte verzi %2").arg(version.toDouble()).arg(GameFileVersion)
            : QStringLiteral("chybí v něm verze");
        return result;
    }
    result.Status = TGameFile::Read;
    result.Object = document.object();
    return result;
}

QString KeepBrokenAside(const QString &path)
{
    return OwnFile::SetAside(path);
}

TDone WriteGameFile(const QString &path, const QByteArray &contents)
{
    // No place is given for the set-aside name, so a caller does not learn here that something was
    // moved out of the way.
    return OwnFile::Write(path, contents);
}
