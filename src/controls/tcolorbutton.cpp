// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcolorbutton.h"

#include "drawbuttonframe.h"
#include "drawframe.h"
#include "drawtext.h"

// Paints a button in colours of its own and swaps the face colour while the mouse is over it. The
// setters store a colour and ask for a repaint only when it changed; painting goes from DrawItem
// to the virtual DrawButton, which reads the colours. Both hover handlers work on m_backColor
// itself, so BackColor() returns the hover colour between them.
TColorButton::TColorButton(TWinControl *parent)
    : TButton(parent)
{
}

void TColorButton::SetBackColor(TColor color)
{
    if (m_backColor == color)
        return;
    m_backColor = color;
    Invalidate();
}

void TColorButton::SetForeColor(TColor color)
{
    if (m_foreColor == color)
        return;
    m_foreColor = color;
    Invalidate();
}

// Reaches the face at the next MouseEnter, which copies it into m_backColor.
void TColorButton::SetHoverColor(TColor color)
{
    if (m_hoverColor == color)
        return;
    m_hoverColor = color;
    Invalidate();
}

void TColorButton::MouseEnter()
{
    m_savedBackColor = m_backColor;
    m_backColor = m_hoverColor;
    Invalidate();
}

// Needs a MouseEnter before it: the saved colour starts as 0, not as the face colour.
void TColorButton::MouseLeave()
{
    m_backColor = m_savedBackColor;
    Invalidate();
}

void TColorButton::DrawItem(TCanvas &canvas, TRect rect, unsigned state)
{
    DrawButton(canvas, rect, state);
}

void TColorButton::DrawButton(TCanvas &canvas, TRect rect, unsigned state)
{
    const bool down = state & ODS_SELECTED;
    const bool focused = state & ODS_FOCUS;
    const bool disabled = state & ODS_DISABLED;
    const TRect outer = rect;

    DrawButtonFrame(canvas, rect, state, Active());
    if (down)
        rect.Offset(1, 1);

    canvas.FillRect(rect, m_backColor);

    const int oldMode = canvas.SetBkMode(TRANSPARENT);
    canvas.Font().SetColor(m_foreColor);
    if (disabled) {
        // The offsets count from the button's corner, not from the face's.
        DrawDisabledText(canvas, (rect.Width() - canvas.TextWidth(Caption())) / 2,
                         (rect.Height() - canvas.TextHeight(Caption())) / 2, Caption());
    } else {
        DrawText(canvas, Caption(), rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    canvas.SetBkMode(oldMode);

    if (Active() && focused) {
        // Measured from the unshifted rectangle, so the focus mark stays put while the button is
        // down.
        TRect focus = outer;
        focus.Inflate(-4, -4);
        canvas.Pen().Color = clWindowFrame;
        canvas.Brush().SetColor(clBtnFace);
        canvas.DrawFocusRect(focus);
    }
}
