// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "packedlines.h"

#include "textencoding.h"
#include "windows1250.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>

std::optional<TPackedLines> TPackedLines::FromBytes(QByteArray bytes)
{
    TPackedLines packed;
    const TTextEncoding encoding = DetectTextEncoding(bytes);
    packed.m_utf8 = encoding != TTextEncoding::Windows1250;
    // The text ends at the first NUL byte.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    if (bytes.size() >= qsizetype(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    const quint32 first = encoding == TTextEncoding::Utf8WithMark ? 3 : 0;
    packed.m_bytes = std::move(bytes);
    const char *data = packed.m_bytes.constData();
    const auto size = quint32(packed.m_bytes.size());
    // The next CR and the next LF are each found by memchr, which reads many
    // bytes at a time; a byte-by-byte loop took most of the loading.
    const auto next = [data, size](char c, quint32 from) {
        const void *at = from < size ? std::memchr(data + from, c, size - from) : nullptr;
        return at ? quint32(static_cast<const char *>(at) - data) : size;
    };
    quint32 start = first;
    quint32 cr = next('\r', start);
    quint32 lf = next('\n', start);
    while (start < size && std::min(cr, lf) < size) {
        const quint32 end = std::min(cr, lf);
        packed.m_spans.push_back({start, end - start});
        start = end + 1;
        if (end == cr && lf == end + 1)
            ++start;
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
    }
    // A text that ends without a break has one more line, unless all that is
    // left is a mark that decoding drops from the start of the text.
    if (start < size) {
        packed.m_spans.push_back({start, size - start});
        if (packed.Line(packed.Count() - 1).isEmpty())
            packed.m_spans.pop_back();
    }
    packed.m_spans.shrink_to_fit();
    return packed;
}

std::optional<TPackedLines> TPackedLines::Read(QFile &file)
{
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return FromBytes(std::move(bytes));
}

QString TPackedLines::Line(int index) const
{
    const Span span = m_spans[size_t(index)];
    return decode(index, QByteArrayView(m_bytes.constData() + span.start, span.length));
}

QString TPackedLines::decode(int index, QByteArrayView bytes) const
{
    if (!m_utf8)
        return DecodeWindows1250(bytes);
    // Decoding drops a mark at the start of what it decodes, so the whole text
    // loses one at its start only; a later line keeps its U+FEFF.
    const auto flags = index == 0 ? QStringDecoder::Flag::Stateless
                                  : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder decoder(QStringDecoder::Utf8, flags);
    return decoder(bytes);
}

bool TPackedLines::LineStartsWith(int index, char c) const
{
    // The first line may begin with a mark that decoding drops.
    if (index == 0)
        return Line(0).startsWith(QLatin1Char(c));
    const Span span = m_spans[size_t(index)];
    return span.length > 0 && m_bytes.at(span.start) == c;
}

QList<QString> TPackedLines::Lines() const
{
    QList<QString> lines;
    lines.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        lines.append(Line(i));
    return lines;
}
