// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttmemo.h"

#include "core/exceptions.h"

// Diverts Ctrl+Enter from the memo's own key handling to OnCtrlEnter; while no handler is set, the
// keys reach TMemo as usual.
TTMemo::TTMemo(TWinControl *parent)
    : TMemo(parent)
{
}

bool TTMemo::isCtrlEnter(int key, TShiftState shift) const
{
    return key == VK_RETURN && shift.testFlag(ssCtrl) && OnCtrlEnter;
}

void TTMemo::KeyDown(int &key, TShiftState shift)
{
    if (!isCtrlEnter(key, shift)) {
        TMemo::KeyDown(key, shift);
        return;
    }
    if (!KeyIsAutoRepeat())
        OnCtrlEnter(this);
    // Cleared on repeats too, so holding the keys down types no line breaks.
    key = 0;
}

void TTMemo::KeyUp(int &key, TShiftState shift)
{
    if (!isCtrlEnter(key, shift)) {
        TMemo::KeyUp(key, shift);
        return;
    }
    if (KeyIsAutoRepeat()) {
        key = 0;
        return;
    }
    OnCtrlEnter(this);
    Abort();
}
