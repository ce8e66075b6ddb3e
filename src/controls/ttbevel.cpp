// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttbevel.h"

// Draws edges, lines and frames in a pair of colours, shadow and highlight, whose order depends on
// the style. The setters store a property and ask for a repaint; Paint then chooses what to draw
// by shape. Frame sides, corners and bevel width are read for bsFrame alone.
TTBevel::TTBevel(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetControlStyle(ControlStyle() | csReplicatable);
    SetBounds(Left(), Top(), 50, 50);
}

void TTBevel::SetStyle(TBevelStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    Invalidate();
}

void TTBevel::SetShape(TDBevelShape shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    Invalidate();
}

void TTBevel::SetFrameVisible(TDDirections sides)
{
    // No comparison with the old sides, so a call with the same value repaints too.
    m_frameVisible = sides;
    Repaint();
}

void TTBevel::SetCorners(bool corners)
{
    if (m_corners == corners)
        return;
    m_corners = corners;
    Repaint();
}

void TTBevel::SetBevelWidth(int width)
{
    if (m_bevelWidth == width)
        return;
    m_bevelWidth = width;
    Repaint();
}

void TTBevel::Paint(TCanvas &canvas)
{
    // Lowered puts the shadow colour first, raised the highlight. In the line shapes c1 is the
    // upper or left line of the pair and c2 the lower or right one.
    const TColor c1 = m_style == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor c2 = m_style == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width();
    const int h = Height();
    canvas.Pen().Width = 1;
    auto line = [&canvas](TColor colour, int x0, int y0, int x1, int y1) {
        canvas.Pen().Color = colour;
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    };

    switch (m_shape) {
    case bsBox:
        canvas.Pen().Color = c1;
        canvas.Polyline({{0, h - 1}, {0, 0}, {w - 1, 0}});
        canvas.Pen().Color = c2;
        canvas.Polyline({{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
        break;
    case bsFrame: {
        TRect rect{0, 0, w - 1, h - 1};
        DrawFrameSides(canvas, rect, c1, c2, Color(), m_bevelWidth, m_frameVisible, m_corners);
        DrawFrameSides(canvas, rect, c2, c1, Color(), m_bevelWidth, m_frameVisible, m_corners);
        break;
    }
    case bsTopLine:
        line(c1, 0, 0, w, 0);
        line(c2, 0, 1, w, 1);
        break;
    case bsBottomLine:
        // The last two rows: 48 and 49 at a height of 50.
        line(c1, 0, h - 2, w, h - 2);
        line(c2, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(c1, 0, 0, 0, h);
        line(c2, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(c1, w - 2, 0, w - 2, h);
        line(c2, w - 1, 0, w - 1, h);
        break;
    // Draws nothing but still takes up its bounds.
    case bsSpacer: break;
    case bsHorzLine: {
        // The pair straddles the middle: rows 24 and 25 at height 50, rows 0 and 1 at height 2. At
        // height 1 the c1 line falls on row -1, outside the control.
        const int y = h / 2;
        line(c1, 0, y - 1, w, y - 1);
        line(c2, 0, y, w, y);
        break;
    }
    case bsVertLine: {
        const int x = w / 2;
        line(c1, x - 1, 0, x - 1, h);
        line(c2, x, 0, x, h);
        break;
    }
    }
}
