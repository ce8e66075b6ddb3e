// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// What a picture file holds before it is decoded: its size in pixels, or the
// reason it cannot be shown (missing, a folder, not a picture, too large).
struct TPictureHeader {
    QSize Size;
    QString Error;

    bool IsValid() const { return Error.isEmpty(); }
};

// Reads the header of the picture file (its size as shown: a photo stored on
// its side, as phones store them, stands upright): PNG, JPEG, GIF, BMP, SVG, and every
// other format Qt's image plugins read here (WebP among them where installed).
// The format is told by the content, not by the name.
TPictureHeader ReadPictureHeader(const QString &path);

// The picture of the file at size, smoothly scaled, or a null image with a
// Czech reason in error. JPEG is decoded at that size and SVG drawn at it, so
// neither is ever held at its own size; the other formats are decoded whole
// first, within Qt's allocation limit. A GIF gives its first frame. A cut-off
// or corrupt file is no picture. A picture is turned upright as its file's
// orientation asks. Setting *stop, from any thread, ends a JPEG's decoding
// early (the other readers cannot be stopped once they have begun).
QImage ReadPicture(const QString &path, QSize size, QString *error, const std::atomic_bool *stop = nullptr);

// The size the picture takes fitted into box with its aspect ratio kept, at
// least a pixel a side; empty when either is empty.
QSize FittedPictureSize(QSize picture, QSize box);
