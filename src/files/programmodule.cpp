// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "programmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Compares cleaned path texts and resolves no links. The added slash keeps /opt/build2 from
// counting as inside /opt/build.
bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    const QString root = QDir::cleanPath(folder);
    return clean == root || clean.startsWith(root + u'/');
}

} // namespace

QStringList ProgramModuleCandidates(const QString &applicationDir, const QString &installedFromBin,
                                    const QString &buildDir, const QString &built)
{
    QStringList candidates{QDir::cleanPath(applicationDir + u'/' + installedFromBin)};
    if (isInside(applicationDir, buildDir))
        candidates.append(built);
    return candidates;
}

TResult<QFunctionPointer> ResolveProgramModule(const QStringList &candidates, const char *entry, const QString &what)
{
    QStringList missing;
    // A candidate is passed over only when no file is there. The first one that exists decides: if
    // it fails to load or lacks the entry, the next is not tried.
    for (const QString &path : candidates) {
        if (!QFileInfo(path).isFile()) {
            missing.append(path);
            continue;
        }
        // Destroying a QLibrary does not unload the module, so the returned pointer stays valid
        // after this object is gone.
        QLibrary library(path);
        if (const QFunctionPointer found = library.resolve(entry))
            return found;
        return TFailure{QStringLiteral("modul %1 %2 nelze načíst: %3").arg(what, path, library.errorString())};
    }
    return TFailure{QStringLiteral("modul %1 programu chybí (%2)").arg(what, missing.join(QLatin1String(", ")))};
}
