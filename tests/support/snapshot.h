// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QImage>
#include <QWidget>

// The widget as it paints itself, on a transparent image: what it leaves
// unpainted keeps alpha 0, as it would show its parent there.
inline QImage Snapshot(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
