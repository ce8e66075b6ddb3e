#include "picturereader.h"

#include "jpegdecoder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include <cmath>

namespace {

// Checks the file, then gives a reader that has told its format from the content.
QString openReader(const QString &path, QImageReader &reader)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("soubor neexistuje");
    if (info.isDir())
        return QStringLiteral("je to složka, ne soubor");
    // A pipe or a device would be waited on, or read without end.
    if (!info.isFile())
        return QStringLiteral("není to obyčejný soubor");
    if (!info.isReadable())
        return QStringLiteral("soubor nelze číst");
    reader.setDecideFormatFromContent(true);
    reader.setFileName(path);
    if (!reader.canRead())
        return QStringLiteral("soubor není obrázek (PNG, JPEG, GIF, BMP, SVG nebo WebP)");
    return QString();
}

// A picture stored on its side or mirrored (a phone's photo) turned upright,
// as the file's orientation asks.
QImage upright(QImage image, QImageIOHandler::Transformations turn)
{
    if (turn & (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip))
        image = image.mirrored(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

bool turnsSideways(QImageIOHandler::Transformations turn)
{
    return turn & QImageIOHandler::TransformationRotate90;
}

// Formats whose reader decodes straight at the size asked for.
bool decodesScaled(const QByteArray &format)
{
    return format == "svg" || format == "svgz" || format == "jpeg" || format == "jpg";
}

} // namespace

TPictureHeader ReadPictureHeader(const QString &path)
{
    QImageReader reader;
    if (QString error = openReader(path, reader); !error.isEmpty())
        return {QSize(), error};
    // libjpeg's header, read here, says nothing on the standard error as Qt's reader would.
    QSize size = reader.format() == "jpeg" ? JpegFileSize(path) : reader.size();
    // The size as shown: a photo stored on its side stands upright.
    if (turnsSideways(reader.transformation()))
        size.transpose();
    if (size.isEmpty())
        return {QSize(), QStringLiteral("soubor je neúplný nebo poškozený")};
    // A format decoded whole must fit within what Qt will allocate for it.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (!decodesScaled(reader.format()) && QImageReader::allocationLimit() > 0
        && bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {QSize(), QStringLiteral("obrázek je příliš velký (%1 × %2 bodů)").arg(size.width()).arg(size.height())};
    return {size, QString()};
}

QImage ReadPicture(const QString &path, QSize size, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QImage();
    };
    if (size.isEmpty())
        return fail(QStringLiteral("obrázek nemá kam se vejít"));
    QImageReader reader;
    if (QString reason = openReader(path, reader); !reason.isEmpty())
        return fail(reason);
    const QByteArray format = reader.format();
    const QImageIOHandler::Transformations turn = reader.transformation();
    if (format == "jpeg" || format == "jpg") {
        bool unsupported = false;
        const QImage image = DecodeJpegFile(path, turnsSideways(turn) ? size.transposed() : size, error, &unsupported);
        if (!unsupported)
            return image.isNull() ? image : upright(image, turn);
        // CMYK: Qt's own JPEG reader converts it, also at a reduced scale.
        reader.setFileName(path);
    }
    const QSize natural = reader.size();
    if (!decodesScaled(format) && natural.isValid() && QImageReader::allocationLimit() > 0
        && qint64(natural.width()) * natural.height() * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return fail(QStringLiteral("obrázek je příliš velký (%1 × %2 bodů)").arg(natural.width()).arg(natural.height()));
    if (decodesScaled(format))
        reader.setScaledSize(turnsSideways(turn) ? size.transposed() : size);
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return fail(QStringLiteral("soubor je neúplný nebo poškozený"));
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize FittedPictureSize(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return QSize();
    const double scale = std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    return {std::clamp(int(std::lround(picture.width() * scale)), 1, box.width()),
            std::clamp(int(std::lround(picture.height() * scale)), 1, box.height())};
}
