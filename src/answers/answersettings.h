// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>

// How the teams answer a question: the first buzzer, or every team at once
// from its phones.
enum class TAnswerMode { Buzzer, Everyone };

// ODPOVIDAJI as a quiz writes it: "bzucak" or "vsichni", in any case, with or
// without the diacritics; none for anything else, which leaves the buzzers.
std::optional<TAnswerMode> AnswerModeSetting(const QString &value);

// FINALE as a topic writes it: "1" makes it the final, "0" does not; none for
// anything else, which is no final.
std::optional<bool> FinalSetting(const QString &value);

// The topic with FINALE=1 plays as the final only in a quiz of teams, as a
// question or a theme, and with one cube; otherwise it plays as any other.
bool PlaysAsFinal(bool final, bool teams, const QString &behaviour, int cubes);
