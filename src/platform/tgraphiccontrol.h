// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcontrol.h"

// A control without a window of its own: painted over its parent, never focused.
class TGraphicControl : public TControl
{
    Q_OBJECT

public:
    explicit TGraphicControl(TWinControl *parent);
};
