// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttcheckbox.h"

// Adjusts a check box's keyboard handling and sets its state with clicks disabled; keys and
// letters not dealt with here go on to TCheckBox.
TTCheckBox::TTCheckBox(TWinControl *parent)
    : TCheckBox(parent)
{
}

void TTCheckBox::SetStateNoClick(TCheckBoxState state)
{
    // The earlier setting is put back on both ways out, so a caller that had already disabled
    // clicks finds them still disabled.
    const bool disabled = ClicksDisabled();
    SetClicksDisabled(true);
    try {
        SetState(state);
    } catch (...) {
        SetClicksDisabled(disabled);
        throw;
    }
    SetClicksDisabled(disabled);
}

void TTCheckBox::KeyDown(int &key, TShiftState shift)
{
    if (key == VK_RETURN && shift == TShiftState() && EnterIsTab) {
        focusNextPrevChild(true);
        key = 0;
        return;
    }
    TCheckBox::KeyDown(key, shift);
}

bool TTCheckBox::DialogChar(QChar ch)
{
    return EnableAccelChar && TCheckBox::DialogChar(ch);
}
