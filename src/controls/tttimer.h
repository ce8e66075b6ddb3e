// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttimer.h"

// The platform's timer under the program's name: the answer blink, the dialog countdown.
class TTTimer : public TTimer
{
    Q_OBJECT

public:
    using TTimer::TTimer;
};
