// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcheckbox.h"

#include "drawframe.h"
#include "drawtext.h"
#include "tapplication.h"

#include <QMouseEvent>

TCheckBox::TCheckBox(TWinControl *parent)
    : TWinControl(parent)
{
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

// A change made by code raises Click() just as the user's does, unless clicks are disabled. The
// state is stored first so that a handler reads the new one; setting the same state does nothing.
void TCheckBox::SetState(TCheckBoxState state)
{
    if (state == m_state)
        return;
    m_state = state;
    update();
    if (!m_clicksDisabled)
        Click();
}

// The cycle is unchecked, checked, grayed, unchecked; without m_allowGrayed the grayed step is
// left out, though a box already grayed still moves on to unchecked. The click comes from
// SetState.
void TCheckBox::Toggle()
{
    switch (m_state) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(m_allowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
    }
}

void TCheckBox::Paint(TCanvas &canvas)
{
    const int top = (height() - BoxSize) / 2;
    TRect box{0, top, BoxSize, top + BoxSize};
    Frame3D(canvas, box, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, box, cl3DDkShadow, cl3DLight, 1);
    // A box held down by the mouse takes the same face colour as a grayed or disabled one.
    canvas.FillRect(box, m_state == cbGrayed || !Enabled() || m_pressed ? clBtnFace : clWindow);
    if (m_state != cbUnchecked) {
        canvas.Pen().Color = m_state == cbGrayed || !Enabled() ? clGrayText : clWindowText;
        // A tick three pixels thick, as the classic box draws it.
        for (int i = 0; i < 3; ++i)
            canvas.Polyline({QPoint(box.Left + 1, box.Top + 3 + i), QPoint(box.Left + 3, box.Top + 5 + i),
                             QPoint(box.Left + 8, box.Top + i)});
    }

    // The control's font is copied afresh on each paint, so the gray set below stays in the canvas
    // and does not outlast the disabled state.
    canvas.Font().Assign(Font());
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    TRect text{BoxSize + CaptionGap, 0, width(), height()};
    // Measuring overwrites its rectangle, so it works on a copy and text keeps its position. With
    // a height of 17 and a caption 13 high, the text runs from 2 to 15.
    TRect measured = text;
    DrawText(canvas, Caption(), measured, DT_CALCRECT | DT_SINGLELINE);
    text.Top = (height() - measured.Height()) / 2;
    text.Bottom = text.Top + measured.Height();
    canvas.SetBkMode(TRANSPARENT);
    DrawText(canvas, Caption(), text, DT_SINGLELINE);
    if (Focused()) {
        // One pixel of room around the caption, cut off at the control's right edge.
        TRect focus{text.Left - 1, text.Top - 1, std::min(width(), text.Left + measured.Width() + 1), text.Bottom + 1};
        canvas.DrawFocusRect(focus);
    }
}

void TCheckBox::KeyDown(int &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    // Space only arms the box here; the state changes on release.
    if (key == VK_SPACE) {
        m_spaceDown = true;
        key = 0;
    }
}

void TCheckBox::KeyUp(int &key, TShiftState shift)
{
    TWinControl::KeyUp(key, shift);
    if (key == VK_SPACE && m_spaceDown) {
        m_spaceDown = false;
        key = 0;
        Toggle();
    }
}

bool TCheckBox::DialogChar(QChar ch)
{
    if (!IsAccel(ch, Caption()) || !CanFocus())
        return false;
    SetFocus();
    // The focus may not have arrived despite the request, and then the state stays as it is. The
    // character still counts as used.
    if (Focused())
        Toggle();
    return true;
}

void TCheckBox::TextChanged()
{
    update();
}

void TCheckBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (CanFocus())
        SetFocus();
    m_pressed = true;
    update();
}

void TCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // Cleared before Toggle() so that a handler does not find the box still pressed. Releasing
    // outside the control cancels the click.
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Application()->Guard([this] { Toggle(); });
}

void TCheckBox::focusInEvent(QFocusEvent *event)
{
    TWinControl::focusInEvent(event);
    // Paint() draws the focus mark from Focused(), so a focus change needs a repaint.
    update();
}

void TCheckBox::focusOutEvent(QFocusEvent *event)
{
    TWinControl::focusOutEvent(event);
    // Forgets a held Space, so that its release after the focus returns does not toggle the box.
    m_spaceDown = false;
    update();
}
