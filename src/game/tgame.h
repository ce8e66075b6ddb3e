// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "gamerecord.h"
#include "tbuzzround.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// A cube of the board: its topic's name and its number.
struct TCubeKey {
    QString Topic;
    int Cube = 0;

    friend bool operator==(const TCubeKey &, const TCubeKey &) = default;
};
size_t qHash(const TCubeKey &key, size_t seed = 0);

// One change of the scores, as undo and redo take it back and again.
struct TGameStep {
    enum TKind { Award, Penalty, Shared, Final };
    TKind Kind = Award;
    TCubeKey Cube;
    int Team = 0;
    qint64 Points = 0;
    // An award: the team that held the cube before, whose points it moved; -1 none.
    int PreviousHolder = -1;
    // Shared: every team that chose the right answer when all answered, each
    // given the points; nobody holds the cube.
    QList<int> Teams;
    // Final: the team's wager, won (added) or lost (taken); up to MaxScore.
    bool Won = false;

    friend bool operator==(const TGameStep &, const TGameStep &) = default;
};

// A team's place in the standings: equal scores share a place.
struct TStanding {
    int Place = 1;
    int Team = 0;
    qint64 Score = 0;
    bool Leader = false;

    friend bool operator==(const TStanding &, const TStanding &) = default;
};

// The final round as it stands, so that a crash in its middle goes on where it
// was; teams by their number in the game, every list one entry a team.
struct TFinalRecord {
    TCubeKey Cube;
    // The scores as the final began, which order its reveal.
    QList<qint64> Scores;
    QList<std::optional<qint64>> Wagers;
    bool WagersClosed = false;
    // The teams without a wager when the wagers were closed.
    QList<int> Missing;
    // A question's answers, and each team's verdict.
    QList<std::optional<int>> Answers;
    QList<std::optional<bool>> Right;
    bool Revealing = false;
    int Revealed = 0;

    friend bool operator==(const TFinalRecord &, const TFinalRecord &) = default;
};

// Every arming of a cube's buzzers in turn, each its order of presses.
using TCubeBuzzes = QList<QList<TBuzzPlace>>;

// A game of teams: their scores, who holds each cube, the penalties, the
// opened cubes, the history of awards and penalties that undo walks back, and
// the order in which the teams buzzed at each cube, which no undo takes back,
// and for the report each cube as it was played and every change of the
// scores as it was made. Teams are numbered from 0 in the order of their names.
class TGame
{
public:
    explicit TGame(const QStringList &teamNames = {});

    // The most points a cube can be worth, and the farthest a score may go
    // either way: twelve digits on the standings.
    static constexpr qint64 MaxPoints = 1000000;
    static constexpr qint64 MaxScore = 999999999999;

    int TeamCount() const { return int(m_names.size()); }
    const QStringList &TeamNames() const { return m_names; }
    qint64 Score(int team) const { return m_scores.value(team); }
    // False, and nothing changed, for a score beyond MaxScore either way.
    bool SetScore(int team, qint64 score);

    // The cube's points go to the team, which now holds it; from another holder
    // they move. False when nothing changed: the same team again, no such team,
    // points outside 0 to MaxPoints, or a score that would leave its range.
    bool Award(const TCubeKey &cube, qint64 points, int team);
    // The cube's points are taken from the team for a wrong answer, once per
    // team and cube. False when nothing changed, as for Award.
    bool Penalise(const TCubeKey &cube, qint64 points, int team);
    // The cube's points to each of the teams at once, as one step: every team
    // that chose the right answer. False when nothing changed, as for Award.
    bool AwardShared(const TCubeKey &cube, qint64 points, const QList<int> &teams);
    // The final's wager won or lost by the team, as one step. False when
    // nothing changed: no such team, or a score that would leave its range.
    bool SettleWager(const TCubeKey &cube, int team, qint64 wager, bool won);
    // The team that holds the cube, or -1.
    int Holder(const TCubeKey &cube) const { return m_holders.value(cube, -1); }
    bool Penalised(const TCubeKey &cube, int team) const { return m_penalties.contains({cube, team}); }

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // False, and nothing changed, also when a score would leave its range
    // (saved scores of a restored game need not add up to its history).
    bool Undo();
    bool Redo();
    // The steps done, oldest first, and those undone that redo would do again.
    QList<TGameStep> History() const { return m_steps.mid(0, m_done); }
    QList<TGameStep> RedoSteps() const { return m_steps.mid(m_done); }
    // Replays the steps on the current scores, as a restored game does; steps
    // of a team or of points that do not fit are dropped. The redo steps follow.
    void Restore(const QList<TGameStep> &done, const QList<TGameStep> &redo);

    // Marks the cube as opened; false when it was already.
    bool Open(const TCubeKey &cube);
    bool IsOpened(const TCubeKey &cube) const { return m_openedSet.contains(cube); }
    // The opened cubes in the order they were opened.
    const QList<TCubeKey> &Opened() const { return m_opened; }

    // The cube's buzzing as it now stands; none removes it.
    void SetBuzzes(const TCubeKey &cube, const TCubeBuzzes &armings);
    TCubeBuzzes Buzzes(const TCubeKey &cube) const { return m_buzzes.value(cube); }
    // The cubes buzzed at, in the order they were first buzzed at.
    const QList<TCubeKey> &BuzzedCubes() const { return m_buzzed; }

    // The final as it stands; none before it, or in a game without one.
    const std::optional<TFinalRecord> &Final() const { return m_final; }
    void SetFinal(const std::optional<TFinalRecord> &final) { m_final = final; }

    // An opened cube or a score that is not 0: a game worth keeping.
    bool InProgress() const;
    // A point was ever given to a team, even if taken back since: a game worth a report.
    bool EverAwarded() const;
    // Scores, holders, penalties, history, buzzes, the final, the board and the
    // record cleared; the teams stay.
    void Clear();

    // When the game's first cube was opened, in milliseconds since the epoch; 0 before.
    qint64 StartedAtMs() const { return m_startedAtMs; }
    void SetStartedAtMs(qint64 ms) { m_startedAtMs = ms; }
    // The teams' colours ($00BBGGRR) for the report, one a team; empty when unknown.
    const QList<std::int32_t> &TeamColours() const { return m_colours; }
    void SetTeamColours(const QList<std::int32_t> &colours) { m_colours = colours; }
    // The cubes as they were played, in the order they were opened.
    const QList<TCubePlay> &Plays() const { return m_plays; }
    // The cube's play, taking the place of the one it had.
    void SetPlay(const TCubePlay &play);
    const TCubePlay *PlayOf(const TCubeKey &cube) const;
    TCubePlay *PlayOf(const TCubeKey &cube);
    void SetPlays(const QList<TCubePlay> &plays) { m_plays = plays; }
    // Every award, penalty, undo and redo, as made.
    const QList<TGameEvent> &Events() const { return m_events; }
    void SetEvents(const QList<TGameEvent> &events) { m_events = events; }
    // Where the record takes its times from: the wall clock unless a test sets another.
    void SetClock(std::function<qint64()> now) { m_now = std::move(now); }

    // The teams by score, highest first; equal scores share a place.
    QList<TStanding> Standings() const;

private:
    // Whether every score the step changes stays within MaxScore, done (sign 1) or undone (-1).
    bool keepsScoresInRange(const TGameStep &step, int sign) const;
    void apply(const TGameStep &step);
    void unapply(const TGameStep &step);
    bool push(const TGameStep &step);
    void log(TGameEvent::TKind kind, const TGameStep &step);
    // The cube's place among the plays; -1 when it has none.
    qsizetype playIndex(const TCubeKey &cube) const;
    // Teams of the game, none twice.
    bool validShared(const QList<int> &teams) const;

    QStringList m_names;
    QList<qint64> m_scores;
    QHash<TCubeKey, int> m_holders;
    QSet<std::pair<TCubeKey, int>> m_penalties;
    QList<TGameStep> m_steps;
    qsizetype m_done = 0;
    QList<TCubeKey> m_opened;
    QSet<TCubeKey> m_openedSet;
    QHash<TCubeKey, TCubeBuzzes> m_buzzes;
    QList<TCubeKey> m_buzzed;
    std::optional<TFinalRecord> m_final;
    qint64 m_startedAtMs = 0;
    QList<std::int32_t> m_colours;
    QList<TCubePlay> m_plays;
    QList<TGameEvent> m_events;
    std::function<qint64()> m_now;
};
