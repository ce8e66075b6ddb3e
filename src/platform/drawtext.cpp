// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawtext.h"

#include "tcanvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPainter>

namespace {

struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    int width = 0;
};

struct Prepared {
    QString text;
    QList<qsizetype> underlined; // positions in text, ascending
};

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

Prepared stripPrefixes(const QString &source, bool noPrefix)
{
    if (noPrefix || !source.contains(u'&'))
        return {source, {}};
    Prepared result;
    result.text.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c != u'&') {
            result.text.append(c);
            continue;
        }
        if (i + 1 >= source.size() || isBreak(source.at(i + 1)))
            continue;
        ++i;
        if (source.at(i) != u'&')
            result.underlined.append(result.text.size());
        result.text.append(source.at(i));
    }
    return result;
}

// Widths of the words and lines measured so far, per font. Fitting a page
// measures the same words at the same sizes again on every refit (a window
// being resized refits many times), and measuring a word costs far more than
// looking it up.
class WidthCache
{
public:
    struct Entry {
        QString text;
        int width;
    };
    using Widths = QHash<size_t, Entry>;

    // The widths of one font; valid until the next call.
    Widths &forFont(const QFont &font)
    {
        // Counting characters as well as entries: every line of a long text is
        // an entry of its own, up to 32 KB each. A full cache takes nothing more
        // until the next text starts it afresh.
        if (m_entries > MaxEntries || m_characters + MaxLaidOutCharacters > MaxMeasuredCharactersKept) {
            m_fonts.clear();
            m_entries = 0;
            m_characters = 0;
        }
        return m_fonts[font];
    }

    qsizetype characters() const { return m_characters; }

    int width(Widths &widths, const QFontMetrics &fm, QStringView text)
    {
        // Looked up by the text's hash, so a hit costs no copy of the text.
        const size_t hash = qHash(text);
        const auto it = widths.constFind(hash);
        if (it != widths.cend() && it->text == text)
            return it->width;
        const QString copy = text.toString();
        const int w = fm.horizontalAdvance(copy);
        if (it == widths.cend() && m_characters + copy.size() <= MaxMeasuredCharactersKept) {
            widths.insert(hash, Entry{copy, w});
            ++m_entries;
            m_characters += copy.size();
        }
        return w;
    }

private:
    static constexpr int MaxEntries = 100000;
    // Keyed by the font itself: its hash is cheap, where QFont::key() writes
    // out every property on each call.
    QHash<QFont, Widths> m_fonts;
    int m_entries = 0;
    qsizetype m_characters = 0;
};

WidthCache &widthCache()
{
    static WidthCache cache;
    return cache;
}

class Measurer
{
public:
    Measurer(const QFontMetrics &fm, const QFont &font, bool expandTabs)
        : m_fm(fm)
        , m_widths(widthCache().forFont(font))
        , m_tabWidth(expandTabs ? std::max(1, 8 * fm.averageCharWidth()) : 0)
    {
    }

    int width(QStringView s) const
    {
        if (m_tabWidth == 0 || !s.contains(u'\t'))
            return widthCache().width(m_widths, m_fm, s);
        int x = 0;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s.at(i) == u'\t') {
                x += widthCache().width(m_widths, m_fm, s.mid(from, i - from));
                if (i < s.size())
                    x = nextTabStop(x);
                from = i + 1;
            }
        }
        return x;
    }

    int nextTabStop(int x) const { return (x / m_tabWidth + 1) * m_tabWidth; }
    int tabWidth() const { return m_tabWidth; }

private:
    const QFontMetrics &m_fm;
    WidthCache::Widths &m_widths;
    int m_tabWidth;
};

// Splits one paragraph into lines no wider than maxWidth, breaking after a word
// and dropping the spaces at the break; a word wider than maxWidth is a line.
void wrapParagraph(const QString &text, qsizetype start, qsizetype end, int maxWidth, const Measurer &m,
                   QList<Line> &lines)
{
    const bool additive = m.tabWidth() == 0 || !QStringView(text).mid(start, end - start).contains(u'\t');
    qsizetype pos = start;
    while (true) {
        qsizetype best = -1;
        int bestWidth = 0;
        int width = 0;
        qsizetype segmentStart = pos;
        qsizetype i = pos;
        while (i < end) {
            // A segment is the spaces before a word and the word itself.
            while (i < end && text.at(i) == u' ')
                ++i;
            while (i < end && text.at(i) != u' ')
                ++i;
            const QStringView candidate = QStringView(text).mid(pos, i - pos);
            width = additive ? width + m.width(QStringView(text).mid(segmentStart, i - segmentStart))
                             : m.width(candidate);
            segmentStart = i;
            if (width > maxWidth && best >= 0)
                break;
            best = i;
            bestWidth = width;
            if (width > maxWidth)
                break;
        }
        if (best < 0) {
            lines.append({pos, 0, 0});
            return;
        }
        lines.append({pos, best - pos, bestWidth});
        qsizetype next = best;
        while (next < end && text.at(next) == u' ')
            ++next;
        if (next >= end)
            return;
        pos = next;
    }
}

QList<Line> layoutLines(const QString &text, unsigned flags, int maxWidth, const Measurer &m)
{
    QList<Line> lines;
    if (flags & DT_SINGLELINE) {
        lines.append({0, text.size(), m.width(text)});
        return lines;
    }
    const bool wrap = flags & DT_WORDBREAK;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isBreak(text.at(end)))
            ++end;
        if (wrap) {
            wrapParagraph(text, start, end, maxWidth, m, lines);
        } else {
            lines.append({start, end - start, m.width(QStringView(text).mid(start, end - start))});
        }
        if (end >= text.size())
            break;
        // CR LF is one break.
        start = end + ((text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n') ? 2 : 1);
        // A break at the very end starts no further line.
        if (start >= text.size())
            break;
    }
    return lines;
}

void drawLine(QPainter &painter, const TCanvas &canvas, const Prepared &prepared, const Line &line, int x,
              int baseline, const Measurer &m)
{
    const QString &text = prepared.text;
    const qsizetype end = line.start + line.length;
    qsizetype pieceStart = line.start;
    int pen = x;
    auto flush = [&](qsizetype upTo) {
        if (upTo <= pieceStart)
            return;
        const QString piece = text.mid(pieceStart, upTo - pieceStart);
        painter.drawText(QPoint(pen, baseline), piece);
        // Measuring is shaping again; the last piece has nothing after it to place.
        if (upTo < end)
            pen += painter.fontMetrics().horizontalAdvance(piece);
        pieceStart = upTo;
    };
    for (qsizetype i = line.start; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == u'\t' && m.tabWidth() > 0) {
            flush(i);
            pen = x + m.nextTabStop(pen - x);
            pieceStart = i + 1;
        } else if (prepared.underlined.contains(i)) {
            flush(i);
            QFont underlined = canvas.QtFont();
            underlined.setUnderline(true);
            painter.setFont(underlined);
            const QString ch(c);
            painter.drawText(QPoint(pen, baseline), ch);
            pen += painter.fontMetrics().horizontalAdvance(ch);
            painter.setFont(canvas.QtFont());
            pieceStart = i + 1;
        }
    }
    flush(end);
}

} // namespace

int DrawText(TCanvas &canvas, const QString &source, TRect &rect, unsigned flags)
{
    if (source.isEmpty()) {
        if (flags & DT_CALCRECT) {
            rect.Right = rect.Left;
            rect.Bottom = rect.Top;
        }
        return 0;
    }

    Prepared prepared = stripPrefixes(source.left(MaxLaidOutCharacters), flags & DT_NOPREFIX);
    if (flags & DT_SINGLELINE) {
        for (QChar &c : prepared.text) {
            if (isBreak(c))
                c = u' ';
        }
    }

    const QFontMetrics fm = canvas.Metrics();
    const Measurer measurer(fm, canvas.QtFont(), flags & DT_EXPANDTABS);
    const QList<Line> lines = layoutLines(prepared.text, flags, rect.Width(), measurer);
    const int lineHeight = fm.ascent() + fm.descent();
    const int textHeight = int(lines.size()) * lineHeight;

    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line &line : lines)
            widest = std::max(widest, line.width);
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }

    QPainter *painter = canvas.Painter();
    if (!painter)
        return textHeight;

    int y = rect.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }

    painter->save();
    if (!(flags & DT_NOCLIP))
        painter->setClipRect(rect.ToQRect(), painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter->setFont(canvas.QtFont());
    painter->setPen(ColorToQColor(canvas.Font().Color()));
    for (const Line &line : lines) {
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (rect.Width() - line.width) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - line.width;
        if (canvas.BkMode() == OPAQUE)
            painter->fillRect(QRect(x, y, line.width, lineHeight), ColorToQColor(canvas.Brush().Color));
        drawLine(*painter, canvas, prepared, line, x, y + fm.ascent(), measurer);
        y += lineHeight;
    }
    painter->restore();
    return textHeight;
}

qsizetype MeasuredCharactersKept()
{
    return widthCache().characters();
}

bool IsAccel(QChar ch, const QString &caption)
{
    qsizetype i = 0;
    while ((i = caption.indexOf(u'&', i)) >= 0 && i + 1 < caption.size()) {
        const QChar next = caption.at(i + 1);
        if (next != u'&')
            return next.toUpper() == ch.toUpper();
        i += 2;
    }
    return false;
}
