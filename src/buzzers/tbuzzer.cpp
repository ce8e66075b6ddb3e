// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzer.h"

#include <QHashFunctions>

size_t qHash(const TBuzzer &buzzer, size_t seed)
{
    return qHashMulti(seed, int(buzzer.Kind), buzzer.KeyCode, buzzer.Device, buzzer.ButtonIndex);
}
