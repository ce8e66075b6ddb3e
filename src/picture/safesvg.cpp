// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "safesvg.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace {

const QString Damaged = QStringLiteral("soubor je neúplný nebo poškozený");

QString tooLarge()
{
    return QStringLiteral("obrázek SVG je příliš velký (nejvýš %1 MB)").arg(SafeSvg::MaxBytes / (1024 * 1024));
}

// The gzip stream inflated, stopping as soon as it would pass the bound.
bool inflateBounded(const QByteArray &packed, QByteArray &out, QString &error)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = Damaged;
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    char chunk[65536];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            error = Damaged;
            break;
        }
        const qsizetype got = qsizetype(sizeof chunk - stream.avail_out);
        if (out.size() + got > SafeSvg::MaxBytes) {
            error = tooLarge();
            break;
        }
        out.append(chunk, got);
        if (result == Z_OK && got == 0 && stream.avail_in == 0) {
            error = Damaged;
            break;
        }
    }
    inflateEnd(&stream);
    return error.isEmpty();
}

bool isHref(QStringView name)
{
    return name == u"href" || name.endsWith(u":href");
}

QStringView localName(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// A picture inside the document that Qt's module may decode: PNG, JPEG or GIF
// data, told by its bytes (the module reads them by their content, whatever
// the MIME type says), whose pixels fit in what is left of the bound.
bool isSafeInnerPicture(QStringView href, qint64 &pixelsLeft)
{
    const QStringView trimmed = href.trimmed();
    if (!trimmed.startsWith(u"data:"))
        return false;
    const qsizetype comma = trimmed.indexOf(u',');
    if (comma < 0 || !trimmed.left(comma).endsWith(u";base64"))
        return false;
    const QByteArray bytes = QByteArray::fromBase64(trimmed.mid(comma + 1).toLatin1());
    const bool known = bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xFF\xD8\xFF")
        || bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
    if (!known)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > pixelsLeft)
        return false;
    pixelsLeft -= pixels;
    return true;
}

} // namespace

TSafeSvg MakeSafeSvg(const QByteArray &fileBytes)
{
    QByteArray text;
    QString error;
    if (fileBytes.startsWith("\x1f\x8b")) {
        if (!inflateBounded(fileBytes, text, error))
            return {{}, error};
    } else if (fileBytes.size() > SafeSvg::MaxBytes) {
        return {{}, tooLarge()};
    } else {
        text = fileBytes;
    }

    QXmlStreamReader reader(text);
    // Names are copied as they are written, prefixes and declarations included,
    // so the module reads the same namespaces it would have read.
    reader.setNamespaceProcessing(false);
    QByteArray document;
    QXmlStreamWriter writer(&document);
    int elements = 0;
    int depth = 0;
    // The depth of an element being left out with everything in it; 0 when none.
    int skipping = 0;
    bool inStyle = false;
    qint64 pixelsLeft = SafeSvg::MaxInnerPixels;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: writer.writeStartDocument(); break;
        case QXmlStreamReader::EndDocument: writer.writeEndDocument(); break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (++elements > SafeSvg::MaxElements)
                return {{}, QStringLiteral("obrázek SVG má příliš mnoho prvků (nejvýš %1)").arg(SafeSvg::MaxElements)};
            if (depth > SafeSvg::MaxDepth)
                return {{}, QStringLiteral("obrázek SVG je příliš hluboko vnořený (nejvýš %1 úrovní)").arg(SafeSvg::MaxDepth)};
            if (skipping)
                break;
            const QStringView name = reader.qualifiedName();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (localName(name) == u"image") {
                QStringView href;
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (isHref(attribute.qualifiedName()))
                        href = attribute.value();
                }
                if (!isSafeInnerPicture(href, pixelsLeft)) {
                    skipping = depth;
                    break;
                }
            }
            writer.writeStartElement(name.toString());
            for (const QXmlStreamAttribute &attribute : attributes) {
                // Only a reference within the document, or the picture checked above.
                const bool kept = !isHref(attribute.qualifiedName()) || attribute.value().startsWith(u'#')
                    || localName(name) == u"image";
                if (kept)
                    writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            inStyle = localName(name) == u"style";
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!skipping)
                writer.writeEndElement();
            else if (skipping == depth)
                skipping = 0;
            --depth;
            inStyle = false;
            break;
        case QXmlStreamReader::Characters:
            if (skipping)
                break;
            // A style sheet that imports another is dropped whole.
            if (inStyle && reader.text().contains(QLatin1String("@import"), Qt::CaseInsensitive))
                break;
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        // Declarations, entities left unresolved, comments and instructions are left out.
        default: break;
        }
        if (document.size() > 2 * SafeSvg::MaxBytes)
            return {{}, tooLarge()};
    }
    if (reader.hasError())
        return {{}, Damaged};
    return {document, QString()};
}
