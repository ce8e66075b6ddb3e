// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgame.h"

#include <QJsonObject>

#include <functional>
#include <optional>

// The final as a saved game holds it: {"topic", "cube", "closed", "revealing",
// "revealed", "teams": [{"name", "score", and when there are "wager",
// "missing", "answer", "right"}]}, teams by name.
QJsonObject FinalToJson(const TFinalRecord &final, const QStringList &teamNames);

// None when the cube is gone, a team of the game is missing from it, or it
// is no final at all: the final then starts afresh.
std::optional<TFinalRecord> FinalFromJson(const QJsonObject &object, const QStringList &teamNames,
                                          const std::function<bool(const TCubeKey &)> &cubeExists);
