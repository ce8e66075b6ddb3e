// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twincontrol.h"

// A push button that draws itself through DrawItem() with the item state of an
// owner-drawn button. It clicks on a left-button release over it and on Space;
// the form clicks it for Enter while it has the focus, or, as its default button,
// while no other button has the focus; Escape clicks the cancel button; the
// letter that "&" marks in its caption clicks it as well. A click hands
// ModalResult to the form.
class TButton : public TWinControl
{
    Q_OBJECT

public:
    explicit TButton(TWinControl *parent);

    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // True while the button would answer Enter.
    bool Active() const { return m_active; }
    // True while the left button or Space holds it down.
    bool Down() const { return m_down; }

    void Click() override;
    // Clicks the button when ch is its caption's accelerator and it could take the focus.
    bool DialogChar(QChar ch) override;

    // The form tells every button where the focus went; the button works out
    // whether it would answer Enter now and passes that to SetButtonStyle.
    void FocusChanged(QWidget *focused);

protected:
    // Stores the new state and repaints when it changed.
    virtual void SetButtonStyle(bool active);
    // Paints the button; state holds ODS_SELECTED, ODS_FOCUS and ODS_DISABLED.
    virtual void DrawItem(TCanvas &canvas, TRect rect, unsigned state);

    void Paint(TCanvas &canvas) override;
    void KeyDown(int &key, TShiftState shift) override;
    void KeyUp(int &key, TShiftState shift) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setDown(bool down);

    bool m_default = false;
    bool m_cancel = false;
    int m_modalResult = 0;
    bool m_active = false;
    bool m_down = false;
    bool m_mouseTracking = false;
    bool m_spaceDown = false;
};
