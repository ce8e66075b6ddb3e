// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "textencoding.h"

#include "windows1250.h"

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF", 3);

QByteArrayView beforeNul(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.first(nul);
}

// Tells plain ASCII apart, which is well-formed UTF-8 too but gives no sign of the encoding.
bool hasMultiByte(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

// The offset returned is where the broken sequence starts, not the byte that breaks it: for the
// bytes 61 C3 62 it is 1.
qsizetype FirstInvalidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // These bounds hold for the second byte only; the later bytes of a sequence may be
        // anything from 80 to BF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // No overlong forms after E0, no surrogates after ED.
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            // No overlong forms after F0, nothing above U+10FFFF after F4.
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            // A continuation byte with no start before it, C0 and C1, which could only begin
            // overlong forms, and F5 and above.
            return i;
        }
        // The length is tested first, so that p[i + 1] is not read past the end; a sequence cut
        // off by the end counts as invalid.
        if (n - i < length || p[i + 1] < low || p[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

TTextEncoding DetectTextEncoding(QByteArrayView bytes)
{
    const QByteArrayView text = beforeNul(bytes);
    if (text.startsWith(Utf8Mark))
        return TTextEncoding::Utf8WithMark;
    // The Windows-1250 bytes of "čas" are E8 61 73: E8 asks for two continuation bytes, 61 is
    // none, so the text is taken as Windows-1250.
    if (hasMultiByte(text) && IsWellFormedUtf8(text))
        return TTextEncoding::Utf8;
    return TTextEncoding::Windows1250;
}

QString DecodeText(QByteArrayView bytes)
{
    const QByteArrayView text = beforeNul(bytes);
    switch (DetectTextEncoding(text)) {
    case TTextEncoding::Utf8WithMark:
        // The detected mark guarantees that there are enough bytes to cut off.
        return QString::fromUtf8(text.sliced(Utf8Mark.size()));
    case TTextEncoding::Utf8:
        return QString::fromUtf8(text);
    case TTextEncoding::Windows1250:
        break;
    }
    return DecodeWindows1250(text);
}
