// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QtGlobal>

// A step a presenter takes should be over within a second; beyond that the
// show looks frozen on the projector. Sanitizer builds run several times
// slower, so they stretch the bound by VORTENA_TIME_FACTOR.
inline int StepBoundMs()
{
    const int factor = qEnvironmentVariableIntValue("VORTENA_TIME_FACTOR");
    return 1000 * (factor > 0 ? factor : 1);
}
