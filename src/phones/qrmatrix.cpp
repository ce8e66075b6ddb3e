// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "qrmatrix.h"

#include <qrencode.h>

#include <memory>

// Encodes the text's UTF-8 bytes with libqrencode and copies the symbol, one byte a module, into a
// plain list, so nothing of the library's outlives the call.
TQrMatrix QrMatrix(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    TQrMatrix matrix;
    matrix.Size = code->width;
    matrix.Dark.reserve(matrix.Size * matrix.Size);
    // Only the lowest bit tells dark from light; libqrencode keeps notes on the module's role in
    // the others.
    for (int i = 0; i < matrix.Size * matrix.Size; ++i)
        matrix.Dark.append(code->data[i] & 1);
    return matrix;
}
