// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttpanel.h"

#include "drawframe.h"
#include "drawtext.h"
#include "ttcustomlabel.h"

// Paints the panel and lays out its aligned children, both working inwards from the client edge.
// Paint hands one rectangle through the outer bevel, the border and the inner bevel, then fills
// what is left and writes the caption there. AlignControls takes off the same widths as one inset,
// then the reserved margins, and places the children in the rest. The setters store a value and
// ask for a redraw, except the margins, which concern only the layout.
TTPanel *TTPanel::Plain(TWinControl *parent, const QString &name)
{
    auto *panel = new TTPanel(parent);
    panel->SetName(name);
    panel->SetBevelOuter(bvNone);
    return panel;
}

TTPanel::TTPanel(TWinControl *parent)
    : TPanel(parent)
{
}

void TTPanel::SetCompactBevel(bool compact)
{
    if (m_compactBevel == compact)
        return;
    m_compactBevel = compact;
    Invalidate();
}

void TTPanel::SetCtrlAlignOneSide(bool oneSide)
{
    if (m_ctrlAlignOneSide == oneSide)
        return;
    m_ctrlAlignOneSide = oneSide;
    Repaint();
}

void TTPanel::SetFrameVisible(TDDirections sides)
{
    m_frameVisible = sides;
    Repaint();
}

void TTPanel::SetCorners(bool corners)
{
    if (m_corners == corners)
        return;
    m_corners = corners;
    Repaint();
}

void TTPanel::SetBevelSolid(bool solid)
{
    m_bevelSolid = solid;
    Invalidate();
}

void TTPanel::SetBevelColor(TColor color)
{
    m_bevelColor = color;
    Invalidate();
}

void TTPanel::SetReservedMargins(const QMargins &margins)
{
    if (m_reservedMargins == margins)
        return;
    m_reservedMargins = margins;
    Realign();
}

// Only bvLowered puts the shadow at the top; every other cut is coloured as raised. A solid bevel
// ignores the cut.
void TTPanel::bevelColors(TBevelCut cut, TColor &top, TColor &bottom) const
{
    if (m_bevelSolid) {
        top = bottom = m_bevelColor;
        return;
    }
    top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
    bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
}

void TTPanel::borderBand(TCanvas &canvas, TRect &rect) const
{
    // Both edges take the panel's own colour, so the band looks like empty space.
    Frame3D(canvas, rect, Color(), Color(), BorderWidth());
}

void TTPanel::Paint(TCanvas &canvas)
{
    if (OnPaint) {
        // The value the handler leaves here is not read: a set handler replaces all the painting
        // below.
        bool stop = true;
        OnPaint(this, stop);
        return;
    }

    TRect rect = ClientRect();
    TColor top;
    TColor bottom;
    if (BevelOuter() != bvNone) {
        bevelColors(BevelOuter(), top, bottom);
        DrawFrameSides(canvas, rect, top, bottom, Color(), BevelWidth(), m_frameVisible, m_corners);
    }
    if (BevelInner() != bvNone) {
        bevelColors(BevelInner(), top, bottom);
        // The order decides where the border goes: inside both bevels when compact, between them
        // otherwise.
        if (m_compactBevel) {
            DrawFrameSides(canvas, rect, top, bottom, Color(), BevelWidth(), m_frameVisible, false);
            borderBand(canvas, rect);
        } else {
            borderBand(canvas, rect);
            DrawFrameSides(canvas, rect, top, bottom, Color(), BevelWidth(), m_frameVisible, false);
        }
    }
    canvas.Brush().SetColor(Color());
    canvas.FillRect(rect);

    // Most panels are bare: measuring their text would load a font nothing draws.
    if (Caption().isEmpty())
        return;
    canvas.Brush().Style = bsClear;
    canvas.SetBkMode(TRANSPARENT);
    canvas.Font().Assign(Font());
    const int h = canvas.TextHeight(QStringLiteral("W"));
    // Narrowed to one line in the middle: from 0 to 40 with a text height of 16 gives 12 to 28.
    rect.Top = (rect.Top + rect.Bottom - h) / 2;
    rect.Bottom = rect.Top + h;
    DrawText(canvas, Caption(), rect, AlignmentFlags(Alignment()) | DT_EXPANDTABS | DT_VCENTER);
}

void TTPanel::AlignControls(TControl *causer, TRect &rect)
{
    // A border of 2 and two bevels of 1 give 4. Sides hidden by FrameVisible still count.
    int inset = BorderWidth();
    if (BevelOuter() != bvNone)
        inset += BevelWidth();
    if (BevelInner() != bvNone)
        inset += BevelWidth();
    rect.Inflate(-inset, -inset);
    rect.Left += m_reservedMargins.left();
    rect.Top += m_reservedMargins.top();
    rect.Right -= m_reservedMargins.right();
    rect.Bottom -= m_reservedMargins.bottom();
    if (!HasAlignedChildren())
        return;

    auto nonNeg = [](int value, int fallback) { return value >= 0 ? value : fallback; };
    // The client children come last, as they fill whatever rectangle the other alignments leave.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl *c : AlignList(causer, align, !m_ctrlAlignOneSide && align != alClient)) {
            if (align == alClient) {
                if (!rect.IsEmpty())
                    AlignChild(c, rect.Left, rect.Top, rect.Width(), rect.Height());
                continue;
            }
            if (!m_ctrlAlignOneSide) {
                StackChild(c, align, rect);
                continue;
            }
            // Only the aligned edge moves; the opposite one stays. An alTop child at 30, 20 high,
            // under a top of 5 becomes 45 high and still ends at 50. The rectangle is not reduced,
            // so children may overlap.
            const int l = c->Left();
            const int t = c->Top();
            const int w = c->Width();
            const int h = c->Height();
            switch (align) {
            case alTop: AlignChild(c, l, rect.Top, w, t + h - rect.Top); break;
            case alBottom: AlignChild(c, l, t, w, rect.Bottom - t); break;
            case alLeft: AlignChild(c, rect.Left, t, l + w - rect.Left, h); break;
            // A child that starts beyond the right edge would get a negative width, so it keeps
            // its own.
            case alRight: AlignChild(c, l, t, nonNeg(rect.Right - l, w), h); break;
            default: break;
            }
        }
    }
}
