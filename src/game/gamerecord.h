// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// A cube as it was played, for the game's report: written as it happens and
// never taken back by an undo. Teams by their number in the game.
struct TCubePlay {
    QString Topic;
    int Cube = 0;
    // The question's text (a theme's or a story's when the cube is one).
    QString Question;
    // The right answer as the page shows it ("B: 4"); empty where there is none.
    QString RightAnswer;
    // The right answer's place among the answers (from 0); -1 where there is none.
    int RightIndex = -1;
    // When its page first opened, in milliseconds since the epoch.
    qint64 OpenedAtMs = 0;
    // The first press after the page opened, in milliseconds; none when nobody pressed.
    std::optional<qint64> FirstBuzzMs;
    // Every team answering at once: each team's answer from 0, one entry a team;
    // empty when the teams did not all answer.
    QList<std::optional<int>> Answers;

    friend bool operator==(const TCubePlay &, const TCubePlay &) = default;
};

// A change of the scores as the presenter made it, an undo and a redo among them.
struct TGameEvent {
    enum TKind { Award, Penalty, Shared, Final, Undo, Redo };
    TKind Kind = Award;
    QString Topic;
    int Cube = 0;
    // The team (an award, a penalty, a wager), every team of a shared award.
    QList<int> Teams;
    qint64 Points = 0;
    // A wager won.
    bool Won = false;
    qint64 AtMs = 0;

    friend bool operator==(const TGameEvent &, const TGameEvent &) = default;
};
