// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgraphiccontrol.h"

TGraphicControl::TGraphicControl(TWinControl *parent)
    : TControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
