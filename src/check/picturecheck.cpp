#include "picturecheck.h"

#include "contentpath.h"
#include "picturereader.h"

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
