// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"
#include "tgame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// A team's figures of a game.
struct TTeamFigures {
    QString Name;
    // $00BBGGRR, as the show colours the team.
    std::int32_t Colour = 0;
    std::int32_t TextColour = 0;
    qint64 Score = 0;
    int Place = 1;
    int Right = 0;
    int Wrong = 0;
    // Armings in which the team pressed first.
    int BuzzesWon = 0;
    // Its quickest first press after a page opened, in milliseconds.
    std::optional<qint64> FastestBuzzMs;
};

// How a team did at a cube.
struct TTeamOutcome {
    enum TVerdict { None, Right, Wrong };
    TVerdict Verdict = None;
    // Its answer from 0 when every team answered.
    std::optional<int> Answer;
    // Its place in the cube's first race of the buzzers that it pressed in; 0 when it never pressed.
    int BuzzPlace = 0;
    // Who pressed for it then, where a phone named its player.
    QString Player;
    // What the cube gave it or took from it, as the game stands.
    qint64 Points = 0;
};

// A cube opened in the game, in the order it was opened.
struct TQuestionFigures {
    QString Topic;
    int Cube = 0;
    QString Question;
    QString RightAnswer;
    qint64 OpenedAtMs = 0;
    std::optional<qint64> FirstBuzzMs;
    // One a team, in the game's order.
    QList<TTeamOutcome> Teams;
    int RightCount = 0;
    // Some team pressed, answered or was judged.
    bool Played = false;
};

// A game as its report tells it: the quiz, when it started, the teams by their
// figures, every cube opened, the hardest of them, and what of the file could
// not be read.
struct TGameReport {
    QString QuizName;
    qint64 StartedAtMs = 0;
    // In the game's order; Standings orders them.
    QList<TTeamFigures> Teams;
    QList<TStanding> Standings;
    QList<TQuestionFigures> Questions;
    // Places in Questions, hardest first: fewest teams right, then most wrong.
    QList<int> Hardest;
    int Undos = 0;
    QStringList Problems;
};

// At most this many questions are named the hardest.
constexpr int HardestShown = 5;

// The report of a game as it stands.
TGameReport MakeGameReport(const TGame &game, const QString &contentPath);

// The report of a saved or kept game's file. A file that is not a game is a
// failure; a game whose parts are broken is reported from the parts that
// are sound, the others named among its Problems.
TResult<TGameReport> ReadGameReport(const QString &path);
