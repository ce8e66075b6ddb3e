// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tpanel.h"

#include "drawframe.h"
#include "drawtext.h"

// Draws a panel with bevels, a border and a caption, and keeps aligned children inside that frame.
// Setters ignore an unchanged value; those that affect the frame realign the children and repaint,
// while the caption's alignment only repaints. AdjustClientRect and Paint use the same bevel and
// border fields and must agree on the thickness.
TPanel::TPanel(TWinControl *parent)
    : TWinControl(parent)
{
    SetControlStyle(ControlStyle() | csOpaque);
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

void TPanel::changed()
{
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    if (m_bevelInner == cut)
        return;
    m_bevelInner = cut;
    changed();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    if (m_bevelOuter == cut)
        return;
    m_bevelOuter = cut;
    changed();
}

void TPanel::SetBevelWidth(int width)
{
    if (m_bevelWidth == width)
        return;
    m_bevelWidth = width;
    changed();
}

void TPanel::SetBorderWidth(int width)
{
    if (m_borderWidth == width)
        return;
    m_borderWidth = width;
    changed();
}

void TPanel::AdjustClientRect(TRect &rect)
{
    // A border of 2 with both bevels at width 1 gives 2 + 1 + 1 = 4 on each side.
    int inset = m_borderWidth;
    if (m_bevelOuter != bvNone)
        inset += m_bevelWidth;
    if (m_bevelInner != bvNone)
        inset += m_bevelWidth;
    rect.Inflate(-inset, -inset);
}

void TPanel::Paint(TCanvas &canvas)
{
    auto colors = [](TBevelCut cut, TColor &top, TColor &bottom) {
        // Only bvLowered puts the shadow on top; bvRaised and bvSpace are both drawn with the
        // highlight there.
        top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TRect rect = ClientRect();
    TColor top;
    TColor bottom;
    if (m_bevelOuter != bvNone) {
        colors(m_bevelOuter, top, bottom);
        Frame3D(canvas, rect, top, bottom, m_bevelWidth);
    }
    // The frames go from the outside in, each continuing in the rect that the one before has left,
    // so their order matters.
    Frame3D(canvas, rect, Color(), Color(), m_borderWidth);
    if (m_bevelInner != bvNone) {
        colors(m_bevelInner, top, bottom);
        Frame3D(canvas, rect, top, bottom, m_bevelWidth);
    }
    canvas.FillRect(rect, Color());
    canvas.SetBkMode(TRANSPARENT);
    const unsigned align = m_alignment == taCenter ? DT_CENTER : m_alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
    DrawText(canvas, Caption(), rect, align | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}
