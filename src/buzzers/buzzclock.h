// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QtGlobal>

// The one clock every buzzer's press is stamped on: monotonic, in nanoseconds
// from an arbitrary start, the same for every thread of the process. A source
// takes the stamp where the press reaches the program, before it is queued.
qint64 BuzzClockNow();
