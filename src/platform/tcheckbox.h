// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twincontrol.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box with its caption to the right. A change of State runs OnClick
// unless ClicksDisabled is set; a left click or Space toggles it (through
// grayed only with AllowGrayed); its caption's "&" letter focuses and toggles
// it. Enter is left to the form, which offers it to the default button.
class TCheckBox : public TWinControl
{
    Q_OBJECT

public:
    explicit TCheckBox(TWinControl *parent);

    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState state);
    bool Checked() const { return m_state == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool allow) { m_allowGrayed = allow; }
    bool ClicksDisabled() const { return m_clicksDisabled; }
    void SetClicksDisabled(bool disabled) { m_clicksDisabled = disabled; }

    // The next state of a click: unchecked, checked, then grayed when allowed.
    void Toggle();

    // The side of the box, and the gap between it and the caption.
    static constexpr int BoxSize = 13;
    static constexpr int CaptionGap = 4;

protected:
    void Paint(TCanvas &canvas) override;
    void KeyDown(int &key, TShiftState shift) override;
    void KeyUp(int &key, TShiftState shift) override;
    bool DialogChar(QChar ch) override;
    void TextChanged() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TCheckBoxState m_state = cbUnchecked;
    bool m_allowGrayed = false;
    bool m_clicksDisabled = false;
    bool m_pressed = false;
    bool m_spaceDown = false;
};
