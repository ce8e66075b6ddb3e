// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

// Compares the middle pixel of each side of the one-pixel ring on the edge of
// ring: top and left in topLeft, right and bottom in bottomRight. The middles
// belong to one line each, so a side that was not drawn fails here.
inline void CompareRing(const QImage &image, const QRect &ring, const QColor &topLeft, const QColor &bottomRight)
{
    const QPoint centre = ring.center();
    QCOMPARE(image.pixelColor(centre.x(), ring.top()), topLeft);
    QCOMPARE(image.pixelColor(ring.left(), centre.y()), topLeft);
    QCOMPARE(image.pixelColor(ring.right(), centre.y()), bottomRight);
    QCOMPARE(image.pixelColor(centre.x(), ring.bottom()), bottomRight);
}
