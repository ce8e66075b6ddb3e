#include "picturecheck.h"

#include "contentpath.h"
#include "picturereader.h"

#include <QDir>
#include <QFileInfo>

QString PictureProblem(const QString &name, const QString &contentFolder)
{
    const QString path = ResolvePicture(name, contentFolder);
    if (!QFileInfo::exists(path))
        return QStringLiteral("obrázek %1 není ve složce souboru ani v aktuální složce").arg(name);
    const TPictureHeader header = ReadPictureHeader(path);
    QString reason = header.Error;
    // Only decoding finds a file cut off or corrupt; a thumbnail's worth will do.
    if (reason.isEmpty())
        ReadPicture(path, FittedPictureSize(header.Size, QSize(64, 64)), &reason);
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
