// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbutton.h"

#include "drawframe.h"
#include "drawtext.h"
#include "tapplication.h"
#include "tform.h"

#include <QApplication>
#include <QMouseEvent>

TButton::TButton(TWinControl *parent)
    : TWinControl(parent)
{
    SetTabStop(true);
    SetControlStyle(ControlStyle() | csOpaque);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool isDefault)
{
    if (m_default == isDefault)
        return;
    m_default = isDefault;
    // Whether this button answers Enter depends on the focus too, so the state is worked out again
    // from the current focus widget.
    FocusChanged(QApplication::focusWidget());
}

// A focused button in the same window takes Enter for itself; otherwise the default button has it.
// With OK as default, focusing Cancel makes Cancel active and OK inactive, and moving on to an
// edit field reverses that. A null focus widget counts as no button.
void TButton::FocusChanged(QWidget *focused)
{
    auto *button = qobject_cast<TButton *>(focused);
    SetButtonStyle(button && button->window() == window() ? button == this : m_default);
}

void TButton::SetButtonStyle(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Invalidate();
}

// The form receives the modal result before the inherited click runs. A result of 0 leaves the
// form's value alone.
void TButton::Click()
{
    if (TForm *form = ParentForm(); form && m_modalResult != 0)
        form->SetModalResult(m_modalResult);
    TWinControl::Click();
}

bool TButton::DialogChar(QChar ch)
{
    // The accelerator clicks without moving the focus; false tells the caller that the character
    // was not used here.
    if (!IsAccel(ch, Caption()) || !CanFocus())
        return false;
    Click();
    return true;
}

void TButton::setDown(bool down)
{
    // Mouse moves call this continually, so an unchanged state must not repaint.
    if (m_down == down)
        return;
    m_down = down;
    Repaint();
}

void TButton::Paint(TCanvas &canvas)
{
    unsigned state = 0;
    if (m_down)
        state |= ODS_SELECTED;
    if (hasFocus())
        state |= ODS_FOCUS;
    if (!Enabled())
        state |= ODS_DISABLED;
    DrawItem(canvas, ClientRect(), state);
}

void TButton::DrawItem(TCanvas &canvas, TRect rect, unsigned state)
{
    const TRect outer = rect;
    // The outline takes one pixel on each side, so the button face shrinks to make room for it.
    // The clear brush keeps Rectangle from filling the inside.
    if (m_active || (state & ODS_FOCUS)) {
        canvas.Pen().Color = clWindowFrame;
        canvas.Brush().Style = bsClear;
        canvas.Rectangle(rect);
        rect.Inflate(-1, -1);
    }
    unsigned frame = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (state & ODS_SELECTED)
        frame |= DFCS_PUSHED;
    if (state & ODS_DISABLED)
        frame |= DFCS_INACTIVE;
    DrawFrameControl(canvas, rect, DFC_BUTTON, frame);
    // The caption moves one pixel right and down with the pressed face.
    if (state & ODS_SELECTED)
        rect.Offset(1, 1);

    canvas.SetBkMode(TRANSPARENT);
    if (state & ODS_DISABLED) {
        // Disabled text is placed by hand: the caption is measured first, then half the spare
        // space goes on each side. A 31-pixel caption in a 69-pixel face starts 19 pixels in.
        TRect extent = rect;
        DrawText(canvas, Caption(), extent, DT_SINGLELINE | DT_CALCRECT);
        DrawDisabledText(canvas, rect.Left + (rect.Width() - extent.Width()) / 2,
                         rect.Top + (rect.Height() - extent.Height()) / 2, Caption());
    } else {
        DrawText(canvas, Caption(), rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    if (m_active && (state & ODS_FOCUS)) {
        // Measured from the untouched outer rectangle, so the focus mark stays put while the
        // caption shifts. At 75x25 it spans (4, 4) to (71, 21).
        TRect focus = outer;
        focus.Inflate(-4, -4);
        canvas.DrawFocusRect(focus);
    }
}

void TButton::KeyDown(int &key, TShiftState shift)
{
    // The inherited handler goes first and can change the key, which is passed by reference; 0
    // marks it as used.
    TWinControl::KeyDown(key, shift);
    if (key == VK_SPACE) {
        m_spaceDown = true;
        setDown(true);
        key = 0;
    }
}

void TButton::KeyUp(int &key, TShiftState shift)
{
    TWinControl::KeyUp(key, shift);
    // Only a Space that also went down here clicks. The button is raised before Click(), so it
    // does not look pressed while the handler runs.
    if (key == VK_SPACE && m_spaceDown) {
        m_spaceDown = false;
        setDown(false);
        key = 0;
        Click();
    }
}

void TButton::mousePressEvent(QMouseEvent *event)
{
    // Accepted for every mouse button, since Qt passes ignored presses on to the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (CanFocus())
        SetFocus();
    m_mouseTracking = true;
    setDown(true);
}

void TButton::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging off the button raises it and dragging back presses it again; tracking lasts until
    // the left button is released.
    if (m_mouseTracking)
        setDown(rect().contains(event->position().toPoint()));
}

void TButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mouseTracking)
        return;
    m_mouseTracking = false;
    // Saved before setDown clears it: a release counts as a click only if the button still looked
    // pressed.
    const bool click = m_down;
    setDown(false);
    if (click)
        Application()->Guard([this] { Click(); });
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    TWinControl::focusOutEvent(event);
    // A Space released after the focus has gone must not click. A mouse press in progress keeps
    // its look, as its release settles it.
    m_spaceDown = false;
    if (!m_mouseTracking)
        setDown(false);
}
