// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "timagelist.h"

#include <QPainter>

// Holds equally sized 32-bit images. AddEmpty makes a slot, then ReplaceMasked fills it, turning
// the mask colour into transparent pixels at once, so Draw needs no mask colour. Draw skips an
// index out of range.
TImageList::TImageList(int width, int height)
    : m_width(std::max(0, width))
    , m_height(std::max(0, height))
{
}

int TImageList::AddEmpty()
{
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    m_images.append(image);
    return Count() - 1;
}

void TImageList::ReplaceMasked(int index, const TBitmap &bitmap, TColor maskColor)
{
    if (index < 0 || index >= Count())
        return;
    const TColor transparent = maskColor == clDefault ? bitmap.Pixel(0, bitmap.Height() - 1) : maskColor;
    // Alpha is dropped here and in the loop, so only colour decides a match; pixels that stay are
    // made opaque.
    const QRgb masked = ColorToQColor(transparent).rgb() & 0xFFFFFF;
    // Starting transparent covers a bitmap smaller than the slot; a larger one is cropped. With
    // 16×16 slots, a 20×10 bitmap fills 16 columns of the top 10 rows.
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QImage &source = bitmap.Image(); // always 32 bits a pixel
    for (int y = 0; y < std::min(m_height, source.height()); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < std::min(m_width, source.width()); ++x)
            out[x] = (in[x] & 0xFFFFFF) == masked ? qRgba(0, 0, 0, 0) : (in[x] | 0xFF000000);
    }
    m_images[index] = image;
}

void TImageList::Draw(TCanvas &canvas, int x, int y, int index, bool masked, TColor background) const
{
    QPainter *painter = canvas.Painter();
    if (!painter || index < 0 || index >= Count())
        return;
    if (!masked)
        painter->fillRect(QRect(x, y, m_width, m_height), ColorToQColor(background));
    painter->drawImage(QPoint(x, y), m_images.at(index));
}
