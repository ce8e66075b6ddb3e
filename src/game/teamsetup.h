// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgame.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class TTIniString;

// A team as the file sets it up: its name and its colours, in the file's colour
// encoding ($00BBGGRR).
struct TTeamSetup {
    QString Name;
    std::int32_t Colour = 0;
    std::int32_t TextColour = 0;

    friend bool operator==(const TTeamSetup &, const TTeamSetup &) = default;
};

constexpr int MostTeams = 8;
constexpr qint64 DefaultPoints = 1;
constexpr qint64 MostPoints = TGame::MaxPoints;

// The Okabe–Ito colours, told apart with red–green colour blindness too.
std::int32_t PaletteColour(int team);
// Black or white, whichever reads better on the colour.
std::int32_t ReadableTextColour(std::int32_t colour);

// The teams of the unnamed area's TYMY (";"-separated, with the usual escapes;
// empty names dropped, at most MostTeams), coloured by TYMY_BARVY where its
// entry is readable and by the palette otherwise. None: no game.
QList<TTeamSetup> ReadTeams(TTIniString &settings);

// A points setting: a whole number from 0 to MostPoints, blanks around it
// ignored; anything else is none.
std::optional<qint64> PointsSetting(const QString &text);

// The points of a cube: its data line's BODY field where that is a points
// setting, else its topic's BODY where that is, else DefaultPoints.
qint64 CubePoints(const QString &topicPoints, const QString &cubePoints);
