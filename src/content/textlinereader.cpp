#include "textlinereader.h"

#include "textencoding.h"
#include "windows1250.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF", 3);

// The length of the UTF-8 sequence a byte starts, or 0 when it starts none.
int sequenceLength(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

// How many bytes at the end start a sequence the chunk cuts short.
qsizetype unfinishedTail(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype k = 1; k <= std::min<qsizetype>(3, n); ++k) {
        const unsigned char b = p[n - k];
        if (b < 0x80)
            return 0;
        if (b >= 0xC0)
            return sequenceLength(b) > k ? k : 0;
    }
    return 0;
}

// The text ends at the first NUL byte; true when the chunk holds it.
bool endAtNul(QByteArrayView &chunk)
{
    const qsizetype nul = chunk.indexOf('\0');
    if (nul < 0)
        return false;
    chunk = chunk.first(nul);
    return true;
}

bool hasHighByte(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

// DetectTextEncoding over a stream of chunks; answers as soon as the rest of
// the file cannot change the answer.
class EncodingSniffer
{
public:
    // True when the answer is known.
    bool feed(QByteArrayView chunk)
    {
        if (m_known)
            return true;
        m_ended = endAtNul(chunk);
        if (const qsizetype missing = Utf8Mark.size() - m_head.size(); missing > 0)
            m_head.append(chunk.first(std::min(missing, chunk.size())));
        if (m_head.size() == Utf8Mark.size() && m_head == Utf8Mark)
            m_known = TTextEncoding::Utf8WithMark;
        else
            validate(chunk);
        if (!m_known && m_invalid && !Utf8Mark.startsWith(m_head))
            m_known = TTextEncoding::Windows1250;
        if (!m_known && m_ended)
            m_known = finish();
        return m_known.has_value();
    }

    TTextEncoding finish() const
    {
        if (m_known)
            return *m_known;
        if (m_head == Utf8Mark)
            return TTextEncoding::Utf8WithMark;
        return m_multiByte && !m_invalid && m_tail.isEmpty() ? TTextEncoding::Utf8 : TTextEncoding::Windows1250;
    }

private:
    void validate(QByteArrayView chunk)
    {
        if (m_invalid)
            return;
        m_multiByte = m_multiByte || hasHighByte(chunk);
        if (!m_tail.isEmpty()) {
            const qsizetype missing = sequenceLength(static_cast<unsigned char>(m_tail.at(0))) - m_tail.size();
            const qsizetype taken = std::min(missing, chunk.size());
            m_tail.append(chunk.first(taken));
            chunk = chunk.sliced(taken);
            if (taken < missing)
                return;
            m_invalid = !IsWellFormedUtf8(m_tail);
            m_tail.clear();
            if (m_invalid)
                return;
        }
        const qsizetype tail = unfinishedTail(chunk);
        m_invalid = !IsWellFormedUtf8(chunk.first(chunk.size() - tail));
        m_tail = chunk.last(tail).toByteArray();
    }

    std::optional<TTextEncoding> m_known;
    QByteArray m_head;
    QByteArray m_tail;
    bool m_multiByte = false;
    bool m_invalid = false;
    bool m_ended = false;
};

// Splits chunks of bytes at CR, LF and CR LF and decodes each line on its own;
// the breaks are the same bytes in both encodings and no multi-byte sequence
// holds them, so the lines are those of the whole decoded text.
class LineDecoder
{
public:
    LineDecoder(TTextEncoding encoding, QList<QString> &lines)
        : m_utf8(encoding != TTextEncoding::Windows1250)
        , m_markLeft(encoding == TTextEncoding::Utf8WithMark ? Utf8Mark.size() : 0)
        , m_lines(lines)
    {
    }

    // False once the text has ended at a NUL byte.
    bool feed(QByteArrayView chunk)
    {
        if (m_ended)
            return false;
        m_ended = endAtNul(chunk);
        const qsizetype mark = std::min(m_markLeft, chunk.size());
        chunk = chunk.sliced(mark);
        m_markLeft -= mark;
        if (m_skipLineFeed && !chunk.isEmpty()) {
            if (chunk.at(0) == '\n')
                chunk = chunk.sliced(1);
            m_skipLineFeed = false;
        }
        const char *data = chunk.data();
        const qsizetype size = chunk.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (c != '\r' && c != '\n')
                continue;
            if (m_carry.isEmpty()) {
                addLine(chunk.sliced(start, i - start));
            } else {
                m_carry.append(chunk.sliced(start, i - start));
                addLine(m_carry);
                m_carry.clear();
            }
            if (c == '\r') {
                if (i + 1 < size && data[i + 1] == '\n')
                    ++i;
                else if (i + 1 == size)
                    m_skipLineFeed = true;
            }
            start = i + 1;
        }
        m_carry.append(chunk.sliced(start));
        return !m_ended;
    }

    void finish()
    {
        // A text that ends without a break has one more line, unless all that
        // is left is a mark that decoding drops from the start of the text.
        if (!m_carry.isEmpty()) {
            QString last = decode(m_carry);
            if (!last.isEmpty())
                m_lines.append(std::move(last));
        }
        m_carry.clear();
    }

private:
    void addLine(QByteArrayView bytes) { m_lines.append(decode(bytes)); }

    QString decode(QByteArrayView bytes) const
    {
        if (!m_utf8)
            return DecodeWindows1250(bytes);
        // Decoding drops a mark at the start of what it decodes, so the whole
        // text loses one at its start only; a later line keeps its U+FEFF.
        const auto flags = m_lines.isEmpty() ? QStringDecoder::Flag::Stateless
                                             : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
        QStringDecoder decoder(QStringDecoder::Utf8, flags);
        return decoder(bytes);
    }

    const bool m_utf8;
    qsizetype m_markLeft;
    QList<QString> &m_lines;
    QByteArray m_carry;
    bool m_skipLineFeed = false;
    bool m_ended = false;
};

} // namespace

QList<QString> DecodeTextLines(QByteArrayView bytes)
{
    QList<QString> lines;
    LineDecoder decoder(DetectTextEncoding(bytes), lines);
    decoder.feed(bytes);
    decoder.finish();
    return lines;
}

bool ReadTextLines(QFile &file, QList<QString> &lines, qsizetype chunkSize)
{
    lines.clear();
    if (file.isSequential()) {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        lines = DecodeTextLines(bytes);
        return true;
    }
    QByteArray buffer(std::max<qsizetype>(chunkSize, 1), Qt::Uninitialized);
    const qint64 start = file.pos();
    EncodingSniffer sniffer;
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            return false;
        if (read == 0 || sniffer.feed(QByteArrayView(buffer.constData(), read)))
            break;
    }
    if (!file.seek(start))
        return false;
    LineDecoder decoder(sniffer.finish(), lines);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0) {
            lines.clear();
            return false;
        }
        if (read == 0 || !decoder.feed(QByteArrayView(buffer.constData(), read)))
            break;
    }
    decoder.finish();
    return true;
}
