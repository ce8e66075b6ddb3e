// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tminiature.h"

#include <QPainter>

// An empty designed size, one with a side of zero or less, becomes 4:3, so heightForWidth never
// divides by zero.
TMiniature::TMiniature(const QSize &designed, QWidget *parent)
    : QWidget(parent)
    , m_designed(designed.isEmpty() ? QSize(4, 3) : designed)
{
    // Qt no longer clears the background first, so paintEvent must keep filling the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

void TMiniature::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QRect TMiniature::PictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    // A 1920x1080 picture in a 400x300 widget becomes 400x225, placed at (0, 37).
    const QSize shown = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QSize TMiniature::sizeHint() const
{
    return m_designed / 2;
}

int TMiniature::heightForWidth(int width) const
{
    // Multiplying before dividing keeps the ratio in integers: 320 wide at 4:3 gives 240.
    return width * m_designed.height() / m_designed.width();
}

void TMiniature::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), m_picture);
}
