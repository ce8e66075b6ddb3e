// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

// Writes a width × height JPEG a row at a time, so it is never held whole:
// red on the left turning blue on the right, with noise of up to ±noise in
// every channel (a photo's detail, which sets the file's size and decoding
// time) and at the quality given.
inline bool WriteLargeJpeg(const QString &path, int width, int height, int noise = 0, int quality = 85,
                           bool progressive = false)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    QRandomGenerator random(7);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            const int jitter = noise > 0 ? int(random.bounded(2 * noise + 1)) - noise : 0;
            row[3 * x] = JSAMPLE(std::clamp(255 - 255 * x / width + jitter, 0, 255));
            row[3 * x + 1] = JSAMPLE(std::clamp(jitter, 0, 255));
            row[3 * x + 2] = JSAMPLE(std::clamp(255 * x / width + jitter, 0, 255));
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
}

// A small JPEG whose header claims width × height: a kilobyte that a decoder
// trusting its header would spend gigabytes on.
inline bool WriteJpegClaimingSize(const QString &path, int width, int height, bool progressive)
{
    if (!WriteLargeJpeg(path, 16, 16, 0, 85, progressive))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype frame = bytes.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    if (frame < 0)
        return false;
    // Marker, length and precision, then the height and the width, big-endian.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// A kilobyte figure of this process's status, such as VmRSS or VmHWM; -1 when unknown.
inline qint64 StatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
