// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "gamerecord.h"

#include <QJsonArray>
#include <QStringList>

#include <functional>

// The cubes as played: [{"topic", "cube", "question", "right", "opened_ms", and
// when known "right_index", "first_buzz_ms" and "answers": [{"team", "answer"}]}], teams by name.
QJsonArray PlaysToJson(const QList<TCubePlay> &plays, const QStringList &teamNames);
// The changes of the scores as made: [{"kind": "award", "penalty", "shared",
// "final", "undo" or "redo", "topic", "cube", "teams": [name], "points",
// "won" for a wager won, "at_ms"}].
QJsonArray EventsToJson(const QList<TGameEvent> &events, const QStringList &teamNames);

// What the file holds of them that still fits: an entry of a cube that is gone,
// or of no team of the game, is left out; a team that is gone is left out of
// the entry. How many entries were left out goes to dropped.
QList<TCubePlay> PlaysFromJson(const QJsonArray &array, const QStringList &teamNames,
                               const std::function<bool(const QString &, int)> &cubeExists, int &dropped);
QList<TGameEvent> EventsFromJson(const QJsonArray &array, const QStringList &teamNames,
                                 const std::function<bool(const QString &, int)> &cubeExists, int &dropped);
