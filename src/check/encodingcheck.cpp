// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "encodingcheck.h"

#include "textencoding.h"

#include <map>

namespace {

// The line of each byte offset, counting line ends as the store splits lines.
class TLineOfByte
{
public:
    explicit TLineOfByte(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // Counts the line ends before offset, so a line end still belongs to the line it closes. The
    // scan resumes where the last call stopped and never goes back: walking through a file costs
    // one pass, but an offset below an earlier one gets the line already reached.
    int Line(qsizetype offset)
    {
        for (; m_at < offset && m_at < m_bytes.size(); ++m_at) {
            const char c = m_bytes[m_at];
            if (c == '\n' || (c == '\r' && (m_at + 1 >= m_bytes.size() || m_bytes[m_at + 1] != '\n')))
                ++m_line;
        }
        return m_line;
    }

private:
    // Only a view: the bytes must outlive this object.
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    int m_line = 1;
};

// Two-byte sequences of Czech letters (lead bytes C3 to C5): what a UTF-8 editor writes.
bool hasUtf8Letters(QByteArrayView bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        // The next byte must have the form 10xxxxxx, as in C4 8D for "č".
        if (lead >= 0xC3 && lead <= 0xC5 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

} // namespace

QList<TCheckFinding> CheckContentBytes(const QByteArray &all)
{
    QList<TCheckFinding> findings;
    auto warning = [&findings](int line0, const QString &text) { findings.append({line0 + 1, false, text}); };
    const qsizetype nul = all.indexOf('\0');
    const QByteArrayView bytes = nul < 0 ? QByteArrayView(all) : QByteArrayView(all).first(nul);
    TLineOfByte lineOf(bytes);
    if (nul >= 0)
        warning(lineOf.Line(nul) - 1, QStringLiteral("bajt 0 (NUL): co je za ním, se nepřečte"));
    const TTextEncoding encoding = DetectTextEncoding(bytes);
    if (encoding == TTextEncoding::Windows1250) {
        const qsizetype broken = FirstInvalidUtf8(bytes);
        if (broken >= 0 && hasUtf8Letters(bytes)) {
            warning(lineOf.Line(broken) - 1,
                    QStringLiteral("soubor vypadá jako UTF-8, ale tento bajt v UTF-8 být nemůže, a tak se čte celý "
                                   "jako Windows-1250: česká písmena budou zkomolená"));
            // Stops here because the check below would report ordinary UTF-8 bytes too, such as
            // the 98 in C5 98 ("Ř").
            return findings;
        }
        // Keyed by line, so a line with 0x81 and 0x90 gets one warning naming both, and warnings
        // come out in line order.
        std::map<int, QStringList> undefinedBytes;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
                undefinedBytes[lineOf.Line(i)].append(QStringLiteral("0x") + QString::number(b, 16).toUpper());
        }
        for (const auto &[line, found] : undefinedBytes)
            warning(line - 1, (found.size() == 1 ? QStringLiteral("bajt %1 nemá ve Windows-1250 žádný znak")
                                                 : QStringLiteral("bajty %1 nemají ve Windows-1250 žádný znak"))
                                  .arg(found.join(QStringLiteral(", "))));
    } else if (encoding == TTextEncoding::Utf8WithMark) {
        // The search skips the three-byte mark, so its result needs 3 added to be an offset in the
        // file.
        const qsizetype broken = FirstInvalidUtf8(bytes.sliced(3));
        if (broken >= 0)
            warning(lineOf.Line(broken + 3) - 1,
                    QStringLiteral("soubor začíná značkou UTF-8, ale tento bajt v UTF-8 být nemůže: ukáže se jako �"));
    }
    return findings;
}
