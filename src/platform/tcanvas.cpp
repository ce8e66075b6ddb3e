// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcanvas.h"

#include <QPainter>

#include <cstdlib>

TCanvas::TCanvas()
{
    // Any font change drops the cached QFont, and QtFont() rebuilds it on demand. The callback
    // captures this, which holds because canvases cannot be copied.
    m_font.OnChange = [this] { m_qfont.reset(); };
}

// Delegating to the default constructor installs the font callback here too.
TCanvas::TCanvas(QPainter *painter)
    : TCanvas()
{
    m_painter = painter;
}

TCanvas::~TCanvas() = default;

int TCanvas::SetBkMode(int mode)
{
    const int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

// The reference points into the cache, so it must not be kept across a font change.
const QFont &TCanvas::QtFont() const
{
    if (!m_qfont)
        m_qfont = m_font.ToQFont();
    return *m_qfont;
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

// The pen position moves even without a painter. The end pixel is left for the next LineTo, which
// starts there, so joined lines paint it once.
void TCanvas::LineTo(int x, int y)
{
    drawLine(m_penPos.x(), m_penPos.y(), x, y);
    m_penPos = QPoint(x, y);
}

void TCanvas::Polyline(const QList<QPoint> &points)
{
    // Each segment leaves out its end, which the next one paints; only the very last point stays
    // blank. Fewer than two points draw nothing, and the pen position is not touched.
    for (qsizetype i = 1; i < points.size(); ++i)
        drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
}

void TCanvas::drawLine(int x0, int y0, int x1, int y1)
{
    if (!m_painter || (x0 == x1 && y0 == y1))
        return;
    const QColor color = ColorToQColor(m_pen.Color);
    const int width = std::max(1, m_pen.Width);

    // Thick lines go through Qt's pen. The half-pixel offset centres them on pixels, and save and
    // restore keep the pen and hint from leaking into later drawing.
    if (width > 1) {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        m_painter->drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
        m_painter->restore();
        return;
    }

    if (y0 == y1) {
        // Drawn leftwards, the start pixel counts and the end does not: from 10 to 4 fills 5 to
        // 10, while from 4 to 10 fills 4 to 9.
        const int left = x0 < x1 ? x0 : x1 + 1;
        m_painter->fillRect(QRect(left, y0, std::abs(x1 - x0), 1), color);
        return;
    }
    if (x0 == x1) {
        const int top = y0 < y1 ? y0 : y1 + 1;
        m_painter->fillRect(QRect(x0, top, 1, std::abs(y1 - y0)), color);
        return;
    }

    // Bresenham, stopping before the end point as the platform's lines do.
    const int dx = std::abs(x1 - x0);
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 2) the loop
    // paints (0, 0), (1, 1) and (2, 1), then stops on reaching the end.
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        m_painter->fillRect(QRect(x, y, 1, 1), color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_painter || right <= left || bottom <= top)
        return;
    // The inside is filled only when something remains between the one-pixel edges. The border is
    // one pixel thick whatever the pen width.
    if (m_brush.Style == bsSolid && right - left > 2 && bottom - top > 2)
        m_painter->fillRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2),
                            ColorToQColor(m_brush.Color));
    const QColor color = ColorToQColor(m_pen.Color);
    const int w = right - left;
    const int h = bottom - top;
    m_painter->fillRect(QRect(left, top, w, 1), color);
    m_painter->fillRect(QRect(left, bottom - 1, w, 1), color);
    m_painter->fillRect(QRect(left, top, 1, h), color);
    m_painter->fillRect(QRect(right - 1, top, 1, h), color);
}

// Uses the brush colour even when the brush style is clear.
void TCanvas::FillRect(const TRect &rect)
{
    FillRect(rect, m_brush.Color);
}

void TCanvas::FillRect(const TRect &rect, TColor color)
{
    if (!m_painter || rect.IsEmpty())
        return;
    m_painter->fillRect(rect.ToQRect(), ColorToQColor(color));
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics fm = Metrics();
    const int width = fm.horizontalAdvance(text);
    if (m_painter) {
        if (m_brush.Style == bsSolid)
            m_painter->fillRect(QRect(x, y, width, fm.ascent() + fm.descent()), ColorToQColor(m_brush.Color));
        // QPainter places text by its baseline while y here is the top, so the ascent is added: y
        // = 5 with an ascent of 11 draws at 16.
        m_painter->setFont(QtFont());
        m_painter->setPen(ColorToQColor(m_font.Color()));
        m_painter->drawText(QPoint(x, y + fm.ascent()), text);
    }
    // The pen position advances past the text even when there is no painter.
    m_penPos = QPoint(x + width, y);
}

int TCanvas::TextWidth(const QString &text) const
{
    return Metrics().horizontalAdvance(text);
}

// The height depends on the font alone, so an empty string is as tall as any other. It matches the
// background that TextOut fills.
int TCanvas::TextHeight(const QString &) const
{
    const QFontMetrics fm = Metrics();
    return fm.ascent() + fm.descent();
}

void TCanvas::DrawFocusRect(const TRect &rect)
{
    if (!m_painter || rect.IsEmpty())
        return;
    m_painter->save();
    // XOR with white inverts, so drawing the same rectangle again removes it.
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(255, 255, 255);
    auto dot = [&](int x, int y) {
        // Dots are counted from the rectangle's own corner, so the pattern does not change with
        // its position.
        if (((x - rect.Left) + (y - rect.Top)) % 2 == 0)
            m_painter->fillRect(QRect(x, y, 1, 1), white);
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        // In a rectangle one pixel high both edges are the same row, and inverting it twice would
        // erase it.
        if (rect.Bottom - 1 > rect.Top)
            dot(x, rect.Bottom - 1);
    }
    // The sides skip the first and last rows, whose corners are already done; a second inversion
    // would undo them.
    for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        dot(rect.Left, y);
        if (rect.Right - 1 > rect.Left)
            dot(rect.Right - 1, y);
    }
    m_painter->restore();
}
