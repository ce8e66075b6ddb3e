// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include "tgame.h"

#include <QJsonObject>

#include <functional>
#include <optional>

// The saved game's format version; a file of another is not read.
constexpr int GameFileVersion = 1;

// The game as its file holds it: {"version", "content", "teams": [{"name",
// "score"}], "opened": [{"topic", "cube"}], "history": [step], "redo": [step]},
// a step being {"kind": "award" or "penalty", "topic", "cube", "team",
// "points", and for an award that moved points "from"} or, when every team
// answered, {"kind": "shared", "topic", "cube", "teams": [name], "points"} or,
// in the final's reveal, {"kind": "final", "topic", "cube", "team", "points",
// "won"}; during and after a final, "final" (see finaljson.h); and, once a team has
// buzzed, "buzzes": [{"topic", "cube", "armings": [[{"team", "gap_ms", "near_tie" when true,
// "player" where a phone named one}]]}],
// each arming's presses first first; teams by name. For the report, "started_ms"
// once a cube was opened, a team's "colour" where the show knows it, "plays" and
// "events" (see recordjson.h); a file without them is a game all the same.
QJsonObject GameToJson(const TGame &game, const QString &contentPath);

// A whole number of a saved game: JSON's numbers are doubles, and a file may hold anything.
std::optional<qint64> JsonWholeNumber(const QJsonValue &value);

struct TRestoredGame {
    TGame Game;
    // What the file held that the content no longer has, one line each, for the user.
    QStringList Dropped;
    // Entries of the record (plays and events) left out as unreadable or gone.
    int RecordDropped = 0;
};

// Reads a saved game into a game of the given teams: teams matched by name,
// cubes by topic and number where cubeExists says they still are; the rest
// is dropped and listed. Nothing when the object is not a game of this
// version, and why.
TResult<TRestoredGame> GameFromJson(const QJsonObject &object, const QStringList &teamNames,
                                    const std::function<bool(const TCubeKey &)> &cubeExists);
