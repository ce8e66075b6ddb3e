// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>

// The longest player's name, in characters (code points).
inline constexpr int MaxPlayerNameLength = 24;

// A player's name as a phone gives it: blanks trimmed from its ends; empty
// for none. None at all (refused) when longer than MaxPlayerNameLength or
// holding a control or formatting character, a line break among them, or a
// broken surrogate: a name is shown in the header, the order and the report.
std::optional<QString> PlayerName(const QString &typed);
