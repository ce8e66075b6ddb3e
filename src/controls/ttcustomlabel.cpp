// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttcustomlabel.h"

#include "drawframe.h"
#include "drawtext.h"
#include "twincontrol.h"

// Draws a caption and sizes the control to it, with one routine for both painting and measuring.
// Changes of text, font, wrapping or automatic sizing lead to SizeToText, which measures with
// DT_CALCRECT and sets the bounds from the result. Paint fills the background unless the label is
// transparent, shifts the text for its layout and then draws it. Sizing is held back while the
// control is being read, and Loaded makes up for it.
unsigned AlignmentFlags(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify: return DT_LEFT;
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    }
    return DT_LEFT;
}

unsigned WordWrapFlags(bool wordWrap)
{
    return wordWrap ? DT_WORDBREAK : 0;
}

TTCustomLabel::TTCustomLabel(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
    SetBounds(Left(), Top(), 65, 17);
}

void TTCustomLabel::SetFocusControl(TWinControl *control)
{
    m_focusControl = control;
}

void TTCustomLabel::SetAutoSize(bool autoSize)
{
    if (m_autoSize == autoSize)
        return;
    m_autoSize = autoSize;
    SizeToText();
}

void TTCustomLabel::SetLayout(TTextLayout layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    Invalidate();
}

void TTCustomLabel::SetWordWrap(bool wordWrap)
{
    if (m_wordWrap == wordWrap)
        return;
    m_wordWrap = wordWrap;
    SizeToText();
    Invalidate();
}

void TTCustomLabel::SetShowAccelChar(bool show)
{
    if (m_showAccelChar == show)
        return;
    m_showAccelChar = show;
    Invalidate();
}

void TTCustomLabel::SetTransparent(bool transparent)
{
    if (Transparent() == transparent)
        return;
    if (transparent)
        SetControlStyle(ControlStyle() & ~TControlStyle(csOpaque));
    else
        SetControlStyle(ControlStyle() | csOpaque);
    Invalidate();
}

void TTCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    SizeToText();
}

void TTCustomLabel::DrawLabelText(TCanvas &canvas, TRect &rect, unsigned flags)
{
    QString text = LabelText();
    // An empty text, or a lone "&" that is only an accelerator mark, is measured as a space so
    // that the label keeps the height of a line. Drawing does not add the space.
    if ((flags & DT_CALCRECT) && (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&"))))
        text += u' ';
    if (!m_showAccelChar)
        flags |= DT_NOPREFIX;
    flags = DrawTextBiDiModeFlags(flags);
    canvas.Font().Assign(DrawingFont());
    // Measuring a disabled text gives the size of the enabled one.
    if (Enabled() || (flags & DT_CALCRECT))
        DrawText(canvas, text, rect, flags);
    else
        DrawEmbossedText(canvas, text, rect, flags);
}

void TTCustomLabel::Paint(TCanvas &canvas)
{
    if (!Transparent()) {
        canvas.Brush().Color = Color();
        canvas.Brush().Style = bsSolid;
        canvas.FillRect(ClientRect());
    }
    canvas.Brush().Style = bsClear;
    canvas.SetBkMode(TRANSPARENT);
    TRect rect = ClientRect();
    const unsigned flags = DT_EXPANDTABS | WordWrapFlags(m_wordWrap) | AlignmentFlags(m_alignment);
    if (m_layout != tlTop) {
        TRect measured = rect;
        DrawLabelText(canvas, measured, flags | DT_CALCRECT);
        // With a height of 60 and a text 20 high the excess is 40: tlBottom moves the text down by
        // 40, tlCenter by 20. A text higher than the control gives a negative excess and moves up.
        const int excess = Height() - measured.Bottom;
        rect.Offset(0, m_layout == tlBottom ? excess : excess / 2);
    }
    DrawLabelText(canvas, rect, flags);
}

void TTCustomLabel::SizeToText()
{
    if (ComponentState().testFlag(csReading) || !m_autoSize)
        return;
    TRect rect = ClientRect();
    DrawLabelText(Canvas(), rect, DT_EXPANDTABS | DT_CALCRECT | WordWrapFlags(m_wordWrap));
    int x = Left();
    // A right-aligned label keeps its right edge in place. At Left 100 and Width 80, a text 50
    // wide moves it to 130, and the edge stays at 180.
    if (m_alignment == taRightJustify)
        x += Width() - rect.Right;
    SetBounds(x, Top(), rect.Right, rect.Bottom);
}

void TTCustomLabel::TextChanged()
{
    Invalidate();
    SizeToText();
}

void TTCustomLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    SizeToText();
}

bool TTCustomLabel::DialogChar(QChar ch)
{
    // The pointer is tested before it is used; being a QPointer, it also turns null when the
    // target is destroyed. Returning false reports that the letter was not taken here.
    if (!m_focusControl || !Enabled() || !m_showAccelChar || !IsAccel(ch, Caption()) || !m_focusControl->CanFocus())
        return false;
    m_focusControl->SetFocus();
    return true;
}
