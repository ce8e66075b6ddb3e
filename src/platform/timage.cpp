// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "timage.h"

#include <QPainter>

// Keeps the picture as given beside a second image derived from it, so keying runs when the
// picture or the transparent flag changes, not on each paint. SetPicture and SetTransparent
// rebuild that image through updateShown; SetStretch and SetCenter only invalidate, as they affect
// placement alone. Paint draws the derived image, and stretching wins over centring.
TImage::TImage(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    updateShown();
}

void TImage::SetTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    updateShown();
}

QImage TImage::KeyedOut(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    // The loop reads scan lines as QRgb and needs an alpha channel to clear. The comparison
    // includes alpha, so the key colour at another opacity stays.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return keyed;
}

void TImage::updateShown()
{
    m_shown = m_transparent ? KeyedOut(m_picture) : m_picture;
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    Invalidate();
}

void TImage::SetCenter(bool center)
{
    if (m_center == center)
        return;
    m_center = center;
    Invalidate();
}

void TImage::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter || m_shown.isNull())
        return;
    if (m_stretch) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(ClientRect().ToQRect(), m_shown);
    } else if (m_center) {
        // A larger picture gets a negative offset: 205 wide in a control of 105 starts at -50,
        // showing its middle.
        painter->drawImage(QPoint((Width() - m_shown.width()) / 2, (Height() - m_shown.height()) / 2), m_shown);
    } else {
        painter->drawImage(QPoint(0, 0), m_shown);
    }
}
