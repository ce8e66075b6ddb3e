// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "teamcheck.h"

class TTIniString;

// ODPOVIDAJI that the show does not know.
void CheckAnswerMode(TTIniString &ini, const TFindingSink &report);

// A topic's FINALE: a value that is not 0 or 1, or a final that plays as any
// other topic (no teams, a story, not one cube).
void CheckFinal(TTIniString &ini, const QString &topic, const QString &behaviour, int cubes, bool teams,
                const TFindingSink &report);
