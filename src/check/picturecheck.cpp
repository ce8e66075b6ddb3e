// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "picturecheck.h"

#include "contentpath.h"
#include "pictureloader.h"
#include "picturereader.h"
#include "showscale.h"

#include <QDir>
#include <QFileInfo>

QString PictureProblem(const QString &name, const QString &contentFolder)
{
    const QString path = ResolvePicture(name, contentFolder);
    if (!QFileInfo::exists(path))
        return QStringLiteral("obrázek %1 není ve složce souboru ani v aktuální složce").arg(name);
    // Only decoding finds a file cut off or corrupt, or one too slow to show:
    // it is read as the designed window shows it beside a question, and given
    // up as the show would.
    TPictureLoader loader;
    loader.Start(path, [](QSize natural) {
        return FittedPictureSize(natural, QSize(Designed::ClientSize.width() / 2, Designed::ClientSize.height()));
    });
    loader.Wait(TPictureLoader::GiveUpMs);
    const QString reason = loader.Take().Error;
    return reason.isEmpty() ? QString() : QStringLiteral("obrázek %1: %2; stránka se ukáže bez něj").arg(name, reason);
}

QString LeftBehindWarning(const QString &what, const QString &name, const QString &path, const QString &contentFolder)
{
    // A Windows drive's letter too, though such a name is found nowhere here.
    if (name.startsWith(u'/') || name.startsWith(u'\\') || (name.size() > 2 && name.at(1) == u':'))
        return QStringLiteral("%1 %2 je zadaný celou cestou: s kvízem se jinam nepřenese").arg(what, name);
    const QString inside = QDir(QFileInfo(contentFolder).canonicalFilePath())
                               .relativeFilePath(QFileInfo(path).canonicalFilePath());
    if (inside.startsWith(QLatin1String("../")) || inside == QLatin1String(".."))
        return QStringLiteral("%1 %2 leží mimo složku kvízu: s kvízem se jinam nepřenese").arg(what, name);
    return QString();
}
