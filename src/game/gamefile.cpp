#include "gamefile.h"

#include "gamejson.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

QString GameStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("vortena"));
}

QString GameFilePath(const QString &contentPath, const QString &folder)
{
    const QFileInfo content(contentPath);
    const QString absolute = content.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // Only plain characters of the name: it is for a person looking in the folder.
    QString name;
    for (const QChar c : content.completeBaseName()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            name += c;
    }
    return QDir(folder).filePath(name.left(40) + u'-' + QString::fromLatin1(hash) + QStringLiteral(".json"));
}

TGameFile ReadGameFile(const QString &path)
{
    TGameFile result;
    QFile file(path);
    if (!file.exists())
        return result;
    result.Status = TGameFile::Broken;
    if (!file.open(QIODevice::ReadOnly)) {
        result.Problem = QStringLiteral("nelze ho přečíst: %1").arg(file.errorString());
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.Problem = error.error != QJsonParseError::NoError
            ? QStringLiteral("není to JSON (%1 na znaku %2)").arg(error.errorString()).arg(error.offset)
            : QStringLiteral("není v něm uložená hra");
        return result;
    }
    const QJsonValue version = document.object().value(QStringLiteral("version"));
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
    QString aside = path + QStringLiteral(".broken");
    for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = path + QStringLiteral(".broken.%1").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

bool WriteGameFile(const QString &path, const QByteArray &contents, QString *problem)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("nelze vytvořit složku %1").arg(QDir::toNativeSeparators(folder)));
    // QSaveFile writes a temporary file beside, syncs it and renames it over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return fail(file.errorString());
    // The rename itself survives a power cut only once the folder is synced.
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}
