// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArrayView>
#include <QString>

// How a content file's bytes are read.
enum class TTextEncoding {
    Windows1250,
    // Valid UTF-8 holding at least one multi-byte sequence.
    Utf8,
    // Starts with the UTF-8 byte-order mark; the mark is not part of the text.
    Utf8WithMark,
};

// A file that starts with the UTF-8 byte-order mark, or that is well-formed
// UTF-8 with at least one multi-byte sequence, is UTF-8; every other file is
// Windows-1250. Czech text in Windows-1250 is practically never valid UTF-8: its
// letters are single bytes of 0x80 and above that UTF-8 only allows in
// sequences. Only the bytes before the first NUL count, as only they are read.
TTextEncoding DetectTextEncoding(QByteArrayView bytes);

// Decodes a content file in the encoding DetectTextEncoding finds; the text
// ends at the first NUL byte either way. In a file with the mark, bytes that
// are not UTF-8 become U+FFFD.
QString DecodeText(QByteArrayView bytes);

// The offset of the first byte where the bytes stop being well-formed UTF-8
// (shortest forms only, no surrogates, nothing above U+10FFFF), or -1.
qsizetype FirstInvalidUtf8(QByteArrayView bytes);
inline bool IsWellFormedUtf8(QByteArrayView bytes)
{
    return FirstInvalidUtf8(bytes) < 0;
}
