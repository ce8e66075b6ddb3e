// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tsoundbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct LoadedBackend {
    TSoundBackend *backend = nullptr;
    QString problem;
};

const LoadedBackend &loadedBackend()
{
    static const LoadedBackend loaded = [] {
        // Qt's GStreamer backend needs plugins that a plain desktop may lack, and
        // then crashes; its FFmpeg backend ships with Qt Multimedia itself. This
        // must be settled before anything of Qt Multimedia runs.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        LoadedBackend result;
        QStringList missing;
        for (const QString &path : SoundModuleCandidates(QCoreApplication::applicationDirPath())) {
            if (!QFileInfo(path).isFile()) {
                missing.append(path);
                continue;
            }
            // The module stays loaded for the life of the process.
            QLibrary library(path);
            using Entry = TSoundBackend *(*)();
            const auto entry = reinterpret_cast<Entry>(library.resolve(SoundBackendEntry));
            if (entry && (result.backend = entry()))
                return result;
            result.problem = QStringLiteral("zvukový modul %1 nelze načíst: %2").arg(path, library.errorString());
        }
        if (result.problem.isEmpty())
            result.problem = QStringLiteral("zvukový modul programu chybí (%1)").arg(missing.join(QLatin1String(", ")));
        return result;
    }();
    return loaded;
}

bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    const QString root = QDir::cleanPath(folder);
    return clean == root || clean.startsWith(root + u'/');
}

} // namespace

QStringList SoundModuleCandidates(const QString &applicationDir)
{
    QStringList candidates{QDir::cleanPath(applicationDir + u'/' + QStringLiteral(VORTENA_SOUND_MODULE_INSTALLED))};
    // A build's own path is trusted only by programs of that build, never by an
    // installed copy, which could otherwise load whatever later sits there.
    if (isInside(applicationDir, QStringLiteral(VORTENA_BUILD_DIR)))
        candidates.append(QStringLiteral(VORTENA_SOUND_MODULE_BUILT));
    return candidates;
}

TSoundBackend *SoundBackend()
{
    return loadedBackend().backend;
}

QString SoundBackendProblem()
{
    return loadedBackend().problem;
}
