// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "picturereader.h"

#include "jpegdecoder.h"
#include "plainfile.h"
#include "safesvg.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <cmath>

namespace {

// The largest picture file read; a 48-megapixel photo takes a fraction of it.
constexpr qint64 MaxPictureFileBytes = 128 * 1024 * 1024;

// A picture file open for Qt's readers: the file itself, or for an SVG the
// document made safe, which is all the SVG module ever sees.
struct PictureSource {
    QFile file;
    QBuffer svg;
    QImageReader reader;
};

// Checks the file, then gives a reader that has told its format from the content.
QString openReader(const QString &path, PictureSource &source)
{
    if (QString problem = PlainFile::Open(source.file, path, MaxPictureFileBytes); !problem.isEmpty())
        return problem;
    QImageReader &reader = source.reader;
    reader.setDecideFormatFromContent(true);
    reader.setDevice(&source.file);
    if (!reader.canRead())
        return QStringLiteral("soubor není obrázek (PNG, JPEG, GIF, BMP, SVG nebo WebP)");
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz") {
        source.file.seek(0);
        const TSafeSvg safe = MakeSafeSvg(source.file.readAll());
        if (!safe.Error.isEmpty())
            return safe.Error;
        source.svg.setData(safe.Document);
        source.svg.open(QIODevice::ReadOnly);
        reader.setDecideFormatFromContent(false);
        reader.setDevice(&source.svg);
        reader.setFormat("svg");
    }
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
    PictureSource source;
    if (QString error = openReader(path, source); !error.isEmpty())
        return {QSize(), error};
    QImageReader &reader = source.reader;
    // libjpeg's header, read here, says nothing on the standard error as Qt's reader would.
    QString jpegError;
    QSize size = reader.format() == "jpeg" ? JpegFileSize(path, &jpegError) : reader.size();
    if (!jpegError.isEmpty())
        return {QSize(), jpegError};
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

QImage ReadPicture(const QString &path, QSize size, QString *error, const std::atomic_bool *stop)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QImage();
    };
    if (size.isEmpty())
        return fail(QStringLiteral("obrázek nemá kam se vejít"));
    PictureSource source;
    if (QString reason = openReader(path, source); !reason.isEmpty())
        return fail(reason);
    QImageReader &reader = source.reader;
    const QByteArray format = reader.format();
    const QImageIOHandler::Transformations turn = reader.transformation();
    if (stop && stop->load())
        return fail(QStringLiteral("čtení obrázku bylo zrušeno"));
    if (format == "jpeg" || format == "jpg") {
        bool unsupported = false;
        const QImage image = DecodeJpegFile(path, turnsSideways(turn) ? size.transposed() : size, error, &unsupported, stop);
        if (!unsupported)
            return image.isNull() ? image : upright(image, turn);
        // CMYK: Qt's own JPEG reader converts it, also at a reduced scale.
        source.file.seek(0);
        reader.setDevice(&source.file);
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
