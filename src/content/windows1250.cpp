// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "windows1250.h"

#include "exceptions.h"

#include <iconv.h>

namespace {

// Decodes Windows-1250 through a table of 256 UTF-16 units. The table is built on first use and
// kept for the rest of the run, a failed build included, so iconv is asked for the code page only
// once. Windows1250Problem reports that failure as text, and DecodeWindows1250 throws the same
// text instead of decoding.
const std::optional<TWindows1250Table> &table()
{
    static const std::optional<TWindows1250Table> built = BuildWindows1250Table("CP1250");
    return built;
}

} // namespace

// The code page is decoded by iconv once, byte by byte, into a table, so the
// bytes iconv rejects keep their own code points and loading a file is a lookup.
std::optional<TWindows1250Table> BuildWindows1250Table(const char *iconvName)
{
    // Naming the byte order keeps a byte order mark out of the output and fixes how the two bytes
    // are joined below: 0x8A gives 0x60 0x01, which makes U+0160.
    iconv_t cd = iconv_open("UTF-16LE", iconvName);
    if (cd == iconv_t(-1))
        return std::nullopt;
    TWindows1250Table table{};
    for (int b = 0; b < 256; ++b)
        table[b] = char16_t(b);
    for (int b = 0x80; b < 256; ++b) {
        char in = char(b);
        unsigned char out[4] = {};
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // Resets the conversion state, so a rejected byte cannot affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Only a result of exactly one UTF-16 unit is taken over.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == sizeof out - 2)
            table[b] = char16_t(out[0] | (out[1] << 8));
    }
    iconv_close(cd);
    return table;
}

QString Windows1250Problem()
{
    if (table())
        return QString();
    return QStringLiteral("Systém neumí převést kódovou stránku Windows-1250 (iconv ji nezná), "
                          "takže by se česká písmena z obsahu kvízu zobrazila chybně. "
                          "Doinstalujte převodní moduly knihovny C (balíček libc6 s moduly gconv).");
}

QString DecodeWindows1250(QByteArrayView bytes)
{
    if (!table())
        throw EConvertError(Windows1250Problem());
    const TWindows1250Table &codes = *table();
    qsizetype length = bytes.indexOf('\0');
    if (length < 0)
        length = bytes.size();
    QString text(length, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // Read as unsigned, or bytes from 0x80 up could become negative indices.
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = codes[in[i]];
    return text;
}
