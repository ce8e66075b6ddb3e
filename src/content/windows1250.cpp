#include "windows1250.h"

#include <iconv.h>

#include <array>

namespace {

// The code page is decoded by iconv once, byte by byte, into a table, so the
// bytes iconv rejects keep their own code points and loading a file is a lookup.
std::array<char16_t, 256> buildTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = char16_t(b);

    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    if (cd == iconv_t(-1))
        return table;
    for (int b = 0x80; b < 256; ++b) {
        char in = char(b);
        unsigned char out[4] = {};
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == sizeof out - 2)
            table[b] = char16_t(out[0] | (out[1] << 8));
    }
    iconv_close(cd);
    return table;
}

} // namespace

QString DecodeWindows1250(QByteArrayView bytes)
{
    static const std::array<char16_t, 256> table = buildTable();
    qsizetype length = bytes.indexOf('\0');
    if (length < 0)
        length = bytes.size();
    QString text(length, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = table[in[i]];
    return text;
}
