// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tmemo.h"

// The memo with a Ctrl+Enter event. Ctrl+Enter calls OnCtrlEnter on the key
// press, without a line break, and again on the release while Ctrl is still
// held, which then goes no further; a key held down counts once.
class TTMemo : public TMemo
{
    Q_OBJECT

public:
    explicit TTMemo(TWinControl *parent);

    TNotifyEvent OnCtrlEnter;

protected:
    void KeyDown(int &key, TShiftState shift) override;
    void KeyUp(int &key, TShiftState shift) override;

private:
    bool isCtrlEnter(int key, TShiftState shift) const;
};
