// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "timage.h"

#include <QPainter>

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

void TImage::updateShown()
{
    m_shown = m_picture;
    if (m_transparent && !m_picture.isNull()) {
        m_shown = m_picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = m_shown.pixel(0, m_shown.height() - 1);
        for (int y = 0; y < m_shown.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x) {
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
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
        painter->drawImage(QPoint((Width() - m_shown.width()) / 2, (Height() - m_shown.height()) / 2), m_shown);
    } else {
        painter->drawImage(QPoint(0, 0), m_shown);
    }
}
