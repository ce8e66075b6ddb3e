// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QRect>

// A rectangle by its edges, Right and Bottom exclusive, as the drawing rules of
// the controls are written; QRect's inclusive right() would shift them by one.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr void Inflate(int dx, int dy)
    {
        Left -= dx;
        Top -= dy;
        Right += dx;
        Bottom += dy;
    }
    constexpr void Offset(int dx, int dy)
    {
        Left += dx;
        Top += dy;
        Right += dx;
        Bottom += dy;
    }

    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    static constexpr TRect FromBounds(int left, int top, int width, int height)
    {
        return {left, top, left + width, top + height};
    }

    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};
