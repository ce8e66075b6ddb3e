// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QString>

#include <optional>

// A buzzer's press as a source hands it over: the team's place (0 to 7) and the
// moment it reached the program on BuzzClockNow()'s clock.
struct TBuzzPress {
    int Team = -1;
    qint64 Stamp = 0;
    // How far the stamp may be off the press, where it is estimated (a phone's,
    // mapped from its own clock); zero for a press stamped where it happened.
    qint64 UncertaintyNs = 0;
    // Its place may have been bought (a phone's page that lies about its
    // time): its race with the press beside it is shown as close.
    bool Doubtful = false;
    // Who pressed, where a phone gave its player's name; empty otherwise.
    QString Player{};
};

// A place in the order of one arming: the team and its gap to the first press.
struct TBuzzPlace {
    int Team = -1;
    qint64 GapMs = 0;
    // Too close to the place before it to tell apart: the presenter decides.
    bool NearTie = false;
    // Who pressed, where a phone gave its player's name.
    QString Player{};

    bool operator==(const TBuzzPlace &) const = default;
};

// The buzzing of one cube. Opening the cube's page arms every team; presses are
// ordered by their stamps, not by when they arrive, so a press that comes late
// from a slower source still takes its true place; stamps within the same
// millisecond keep the order they arrived in. A team presses once an arming.
// A penalty locks a team out for the rest of the cube, an award ends the
// buzzing, a re-arm starts a new race for the teams not locked out, and the
// page's closing disarms. Every arming's order is kept for the game's history.
class TBuzzRound
{
public:
    explicit TBuzzRound(int teams = 0);

    int Teams() const { return m_teams; }
    bool Armed() const { return m_open && !m_ended; }
    // Between a cube page's opening and its closing.
    bool IsOpen() const { return m_open; }
    // When the current arming began, on BuzzClockNow()'s clock.
    qint64 ArmedAt() const { return m_armedAt; }

    // A cube's page opened: every team armed, nothing pressed, nobody locked out.
    void Open();
    // The cube's page left: presses no longer count until the next Open.
    void Close();
    // Whether the press was taken: armed, a team of the quiz, not locked out and
    // not pressed since the last arming.
    bool Press(const TBuzzPress &press);
    // The cube's points awarded: the buzzing of the cube ends.
    void Award();
    // A penalty to a team: locked out for the rest of the cube; when it was the
    // one answering (or nobody was), the others are armed again.
    void Penalise(int team);
    // The winner cleared and every team not locked out armed again; while the
    // cube's page is open, also after an award.
    void Rearm();

    // Whether two presses are closer than their stamps can be told apart.
    static bool NearTie(const TBuzzPress &one, const TBuzzPress &other);

    std::optional<int> Winner() const;
    // This arming's presses, first first, with their gaps to it.
    QList<TBuzzPlace> Order() const;
    // This arming's presses as taken, first first, with their stamps' uncertainty.
    const QList<TBuzzPress> &Presses() const { return m_presses; }
    bool LockedOut(int team) const;
    // Every arming's order since the page opened, the current one last; an
    // arming in which nobody pressed is left out.
    QList<QList<TBuzzPlace>> Record() const;

private:
    void startArming();

    int m_teams = 0;
    qint64 m_armedAt = 0;
    bool m_open = false;
    bool m_ended = false;
    QList<bool> m_lockedOut;
    // This arming's presses in their order.
    QList<TBuzzPress> m_presses;
    QList<QList<TBuzzPlace>> m_finished;
};
