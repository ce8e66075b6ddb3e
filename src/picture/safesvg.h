// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QString>

// An SVG file made safe to hand to Qt's SVG module, which would otherwise
// open every file an <image> names (the SVG itself again, a FIFO, a device)
// and inflate or parse whatever size it is given. The document that comes
// out is drawn from itself alone: it names no file, and its only pictures are
// PNG, JPEG or GIF data within it, of a bounded size.
struct TSafeSvg {
    QByteArray Document;
    // Empty when Document can be drawn; else why not, in Czech.
    QString Error;
};

namespace SafeSvg {
// The largest document, inflated, and the most elements and nesting it may have.
inline constexpr qint64 MaxBytes = 8 * 1024 * 1024;
inline constexpr int MaxElements = 100000;
inline constexpr int MaxDepth = 256;
// The most pixels all the pictures inside one document may have together.
inline constexpr qint64 MaxInnerPixels = 16 * 1000 * 1000;
} // namespace SafeSvg

// The SVG or SVGZ file's bytes, inflated within the bound as they are read,
// cleared of everything that points outside the document.
TSafeSvg MakeSafeSvg(const QByteArray &fileBytes);
