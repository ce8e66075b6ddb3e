// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <functional>

class TTIniString;

// A finding of the content check: the 0-based line, an error or a warning, the text.
using TFindingSink = std::function<void(int line0, bool isError, const QString &text)>;

// The check of the quiz's team keys: names in TYMY that are empty, repeated or
// more than the player plays, and TYMY_BARVY entries that are no colour.
void CheckTeamKeys(TTIniString &ini, const TFindingSink &report);
