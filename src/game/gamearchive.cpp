// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamearchive.h"

#include "gamejson.h"
#include "ownfile.h"
#include "tgame.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

#include <sys/stat.h>

namespace {

// One file of the folder with the size and change time that a single lstat gave, so sorting and
// summing need no second look at the disk.
struct TKeptFile {
    QString Path;
    qint64 Bytes = 0;
    qint64 ModifiedNs = 0;
};

// Plain files alone: a link in the folder is not followed, and never removed through.
QList<TKeptFile> keptFiles(const QString &folder)
{
    QList<TKeptFile> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        // QDir::Files also lists links that lead to files; lstat describes the link itself, so
        // S_ISREG turns it away.
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Nanoseconds in one number, so files written within the same second still sort by age.
        files.append({path, qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec});
    }
    // Newest first; the name, which holds the start, breaks a tie of the same instant.
    std::sort(files.begin(), files.end(), [](const TKeptFile &a, const TKeptFile &b) {
        return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Path > b.Path;
    });
    return files;
}

} // namespace

namespace GameArchive {

// Only names the folder; it is made by OwnFile::Write when the first game is kept.
QString Folder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(base).filePath(QStringLiteral("vortena/hry"));
}

QString QuizName(const QString &contentPath)
{
    const QFileInfo content(contentPath);
    const QString folder = content.absoluteDir().dirName();
    // /kvizy/dejepis/nastaveni.dat gives "dejepis", while /kvizy/zemepis.dat gives "zemepis". In
    // the root folder there is no folder name to use, and the file's own stands.
    if (content.completeBaseName().compare(QLatin1String("nastaveni"), Qt::CaseInsensitive) == 0 && !folder.isEmpty())
        return folder;
    return content.completeBaseName();
}

QString PathOf(const QString &contentPath, qint64 startedAtMs, const QString &folder)
{
    const QFileInfo content(contentPath);
    // The hash is taken of the whole path, so quizzes of one name in two folders, started in the
    // same second, still get two files.
    const QByteArray hash =
        QCryptographicHash::hash(content.absoluteFilePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    QString name;
    // Spaces, dots and other signs fall out: "7. třída" becomes "7třída". If nothing is left, the
    // start and the hash still make a name.
    for (const QChar c : QuizName(contentPath)) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            name += c;
    }
    const QString started = QDateTime::fromMSecsSinceEpoch(startedAtMs).toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return QDir(folder).filePath(QStringLiteral("%1-%2-%3.json").arg(name.left(40), started, QString::fromLatin1(hash)));
}

TResult<QString> Keep(const TGame &game, const QString &contentPath, const QString &folder)
{
    if (!game.EverAwarded())
        return QString();
    const qint64 started = game.StartedAtMs() > 0 ? game.StartedAtMs() : QDateTime::currentMSecsSinceEpoch();
    const QString path = PathOf(contentPath, started, folder);
    const QString absolute = QFileInfo(contentPath).absoluteFilePath();
    // The absolute path goes into the file, so it does not depend on the working folder of a later
    // run.
    const TDone written = OwnFile::Write(path, QJsonDocument(GameToJson(game, absolute)).toJson(QJsonDocument::Indented));
    if (!written)
        return TFailure{written.Reason()};
    // Listed after the write, so the new game counts toward both bounds; a failed write has
    // returned above and removes nothing.
    const QList<TKeptFile> files = keptFiles(folder);
    qint64 bytes = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The sum runs from the newest and is not lowered by a removal, so once it passes the
        // bound all older files go too. With 60, 50 and 1 MB it reads 60, 110 and 111: the last
        // two go, though 60 and 1 would fit.
        bytes += files.at(i).Bytes;
        const bool beyond = i >= MostKeptGames || bytes > MostKeptBytes;
        // The game just kept is spared even if it is over the bound alone or others carry a later
        // time. The texts compare equal because both paths come from QDir::filePath on the same
        // folder.
        if (beyond && files.at(i).Path != path)
            QFile::remove(files.at(i).Path);
    }
    return path;
}

QStringList Kept(const QString &folder)
{
    QStringList paths;
    for (const TKeptFile &file : keptFiles(folder))
        paths.append(file.Path);
    return paths;
}

} // namespace GameArchive
