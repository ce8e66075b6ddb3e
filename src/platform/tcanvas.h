// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "tfont.h"
#include "trect.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPoint>

#include <optional>

class QPainter;

enum TBrushStyle { bsSolid, bsClear };

// Background modes of text output: TRANSPARENT leaves what is under the text,
// OPAQUE fills the text's cells with the brush colour first.
enum TBkMode { TRANSPARENT = 1, OPAQUE = 2 };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    // Giving a clear brush a colour makes it solid, as the platform's brush does.
    void SetColor(TColor color)
    {
        Color = color;
        if (Style == bsClear)
            Style = bsSolid;
    }
};

// The drawing surface of a control, bound to a QPainter only while painting; an
// unbound canvas still measures text, as a canvas on the screen's context does.
// Lines exclude their last point and rectangles their right and bottom edges.
class TCanvas
{
public:
    TCanvas();
    explicit TCanvas(QPainter *painter);
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;
    ~TCanvas();

    void Attach(QPainter *painter) { m_painter = painter; }
    void Detach() { m_painter = nullptr; }
    QPainter *Painter() const { return m_painter; }

    TPen &Pen() { return m_pen; }
    TBrush &Brush() { return m_brush; }
    TFont &Font() { return m_font; }
    const TFont &Font() const { return m_font; }

    // Returns the previous mode.
    int SetBkMode(int mode);
    int BkMode() const { return m_bkMode; }

    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const QList<QPoint> &points);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect &rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void FillRect(const TRect &rect);
    void FillRect(const TRect &rect, TColor color);
    void TextOut(int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    // Dots on every other pixel of the rectangle's edge, inverting what is there.
    void DrawFocusRect(const TRect &rect);

    const QFont &QtFont() const;
    QFontMetrics Metrics() const { return QFontMetrics(QtFont()); }

private:
    void drawLine(int x0, int y0, int x1, int y1);

    QPainter *m_painter = nullptr;
    TPen m_pen;
    TBrush m_brush;
    TFont m_font;
    int m_bkMode = OPAQUE;
    QPoint m_penPos;
    mutable std::optional<QFont> m_qfont;
};
