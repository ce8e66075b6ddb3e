// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zlib.h>

// An SVGZ whose few hundred kilobytes inflate to megabytes of spaces inside
// one <svg>, as a hostile sender would pack it.
inline bool WriteSvgzBomb(const QString &path, int megabytes)
{
    gzFile packed = gzopen(QFile::encodeName(path).constData(), "wb9");
    if (!packed)
        return false;
    const QByteArray start = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">";
    bool written = gzwrite(packed, start.constData(), unsigned(start.size())) == start.size();
    const QByteArray spaces(1024 * 1024, ' ');
    for (int i = 0; written && i < megabytes; ++i)
        written = gzwrite(packed, spaces.constData(), unsigned(spaces.size())) == spaces.size();
    written = written && gzwrite(packed, "</svg>", 6) == 6;
    return gzclose(packed) == Z_OK && written;
}
