// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// Decodes a JPEG image with libjpeg. A damaged or unsupported image gives a
// null QImage; it never ends the program. A cut-off image decodes as far as it
// goes, the rest grey, as libjpeg leaves it.
QImage DecodeJpeg(QByteArrayView data);

// The JPEG file's picture at size (which should keep the file's aspect ratio),
// read at the smallest of libjpeg's scales that is not smaller and reduced row
// by row as it is read, so the memory it takes is about that of size whatever
// the file's own. A cut-off or corrupt file gives a null QImage and a Czech
// reason in error; so does a colour space libjpeg cannot turn into RGB
// (unsupported is then set, and another reader may try). Setting *stop, from
// any thread, ends the decoding within a few rows with a null QImage.
QImage DecodeJpegFile(const QString &path, QSize size, QString *error, bool *unsupported = nullptr,
                      const std::atomic_bool *stop = nullptr);

// The size of the JPEG file's picture from its header; empty when the header
// is damaged, or when the file cannot be read or would need more memory to
// decode than the decoder may take (error then says why).
QSize JpegFileSize(const QString &path, QString *error = nullptr);
