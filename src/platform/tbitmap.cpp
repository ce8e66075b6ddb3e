// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbitmap.h"

#include <QPainter>

namespace {

// Negative sizes are clamped to 0. The fill is needed because QImage leaves new pixels
// uninitialised.
QImage blank(int width, int height, TColor fill)
{
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    image.fill(ColorToQColor(fill));
    return image;
}

// QColor::rgb() reports alpha 0xFF, so the value can be written straight into an RGB32 scan line.
QRgb rgbOf(TColor color)
{
    return ColorToQColor(color).rgb();
}

} // namespace

// m_brush is declared after m_image and does not exist yet here, hence the constant instead of the
// brush colour.
TBitmap::TBitmap(int width, int height)
    : m_image(blank(width, height, clWhite))
{
}

// SetMonochrome and PaintBrushThroughMask cast scan lines to QRgb, so whatever comes in has to
// become 32-bit here.
TBitmap::TBitmap(const QImage &image)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

TBitmap TBitmap::FromResource(const QString &path)
{
    QImage image(path);
    return image.isNull() ? TBitmap() : TBitmap(image);
}

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    // The old picture is drawn at (0, 0) over a brush-coloured sheet: growing 10x10 to 16x10
    // leaves columns 10 to 15 in the brush colour.
    QImage resized = blank(width, height, m_brush.Color);
    QPainter painter(&resized);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = resized;
    changed();
}

void TBitmap::Assign(const TBitmap &source)
{
    m_image = source.m_image;
    m_transparentMode = source.m_transparentMode;
    m_transparentColor = source.m_transparentColor;
    m_monochrome = source.m_monochrome;
    changed();
}

TColor TBitmap::TransparentColor() const
{
    // The automatic colour is read afresh on each call, so it follows the picture; at 16x15 it is
    // pixel (0, 14). An empty bitmap has no such pixel and gives the stored colour.
    if (m_transparentMode == tmFixed || Empty())
        return m_transparentColor;
    return Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor color)
{
    m_transparentColor = color;
    m_transparentMode = tmFixed;
    changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode)
{
    if (m_transparentMode == mode)
        return;
    m_transparentMode = mode;
    changed();
}

void TBitmap::SetMonochrome(bool monochrome)
{
    if (m_monochrome == monochrome)
        return;
    m_monochrome = monochrome;
    // Going to monochrome keeps only whether a pixel matched the brush. Coming back uses the brush
    // and font colours of that moment, so the earlier colours do not return.
    const QRgb set = qRgb(255, 255, 255);
    const QRgb clear = qRgb(0, 0, 0);
    const QRgb brush = rgbOf(m_brush.Color);
    const QRgb font = rgbOf(m_fontColor);
    for (int y = 0; y < Height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = 0; x < Width(); ++x) {
            // The masks leave the top byte out, so only red, green and blue decide a match.
            if (monochrome)
                line[x] = (line[x] & 0xFFFFFF) == (brush & 0xFFFFFF) ? set : clear;
            else
                line[x] = (line[x] & 0xFFFFFF) == (set & 0xFFFFFF) ? brush : font;
        }
    }
    changed();
}

TColor TBitmap::Pixel(int x, int y) const
{
    // Coordinates outside the picture give 0 and not an error.
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return QColorToColor(m_image.pixelColor(x, y));
}

void TBitmap::FillRect(const TRect &rect, TColor color)
{
    QPainter painter(&m_image);
    painter.fillRect(rect.ToQRect(), ColorToQColor(color));
}

void TBitmap::CopyRect(int destX, int destY, const TBitmap &source, const TRect &sourceRect)
{
    QPainter painter(&m_image);
    // Source mode replaces the destination pixels outright; the source's transparent colour plays
    // no part.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(destX, destY), source.m_image, sourceRect.ToQRect());
}

void TBitmap::PaintBrushThroughMask(int x, int y, const TBitmap &mask, TColor brush)
{
    const QRgb colour = rgbOf(brush);
    for (int my = 0; my < mask.Height(); ++my) {
        // Mask pixels that fall outside this bitmap are skipped: with x = -2, mask columns 0 and 1
        // are dropped and column 2 lands in column 0.
        const int dy = y + my;
        if (dy < 0 || dy >= Height())
            continue;
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(dy));
        for (int mx = 0; mx < mask.Width(); ++mx) {
            const int dx = x + mx;
            if (dx >= 0 && dx < Width() && (mask.m_image.pixel(mx, my) & 0xFFFFFF) == 0xFFFFFF)
                line[dx] = colour;
        }
    }
}

// Callers store their new state first, so the handler already sees the finished bitmap.
void TBitmap::changed()
{
    if (OnChange)
        OnChange(this);
}
