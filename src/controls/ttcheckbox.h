// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcheckbox.h"

// The check box of the dialogs: plain Enter moves on to the next control like
// Tab and never presses the default button (EnterIsTab), its "&" letter can be
// switched off (EnableAccelChar), and its state can be set without OnClick.
class TTCheckBox : public TCheckBox
{
    Q_OBJECT

public:
    explicit TTCheckBox(TWinControl *parent);

    bool EnterIsTab = true;
    bool EnableAccelChar = true;

    // Sets the state without running OnClick, whatever happens on the way.
    void SetStateNoClick(TCheckBoxState state);

protected:
    void KeyDown(int &key, TShiftState shift) override;
    bool DialogChar(QChar ch) override;
};
