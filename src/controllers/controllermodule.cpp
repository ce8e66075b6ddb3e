// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcontrollers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    const QString root = QDir::cleanPath(folder);
    return clean == root || clean.startsWith(root + u'/');
}

} // namespace

QStringList ControllerModuleCandidates(const QString &applicationDir)
{
    QStringList candidates{QDir::cleanPath(applicationDir + u'/' + QStringLiteral(VORTENA_CONTROLLERS_MODULE_INSTALLED))};
    // A build's own path is trusted only by programs of that build, never by an
    // installed copy, which could otherwise load whatever later sits there.
    if (isInside(applicationDir, QStringLiteral(VORTENA_BUILD_DIR)))
        candidates.append(QStringLiteral(VORTENA_CONTROLLERS_MODULE_BUILT));
    return candidates;
}

TControllers *CreateControllers(QString *problem)
{
    QStringList missing;
    for (const QString &path : ControllerModuleCandidates(QCoreApplication::applicationDirPath())) {
        if (!QFileInfo(path).isFile()) {
            missing.append(path);
            continue;
        }
        // The module stays loaded for the life of the process.
        QLibrary library(path);
        using Entry = TControllers *(*)();
        if (const auto entry = reinterpret_cast<Entry>(library.resolve(VORTENA_CONTROLLERS_ENTRY)))
            return entry();
        if (problem)
            *problem = QStringLiteral("modul ovladačů %1 nelze načíst: %2").arg(path, library.errorString());
        return nullptr;
    }
    if (problem)
        *problem = QStringLiteral("modul ovladačů programu chybí (%1)").arg(missing.join(QLatin1String(", ")));
    return nullptr;
}
