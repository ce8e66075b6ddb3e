// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QString>

#include <optional>

// The final round's wagers, checked by the show and not by the page: each team
// wagers a whole number from 0 to its score (0 for a team at 0 or below),
// from its phones or typed in by the presenter, and the last one before the
// wagers close stands. Until every team has wagered or the presenter closes
// the wagers, nobody learns how much; closing makes a missing wager 0.
class TWagers
{
public:
    enum class TWagerResult { Taken, NotANumber, OutOfRange, Closed, NoSuchTeam };

    struct TRange {
        qint64 Low = 0;
        qint64 High = 0;
    };

    explicit TWagers(const QList<qint64> &scores = {});

    int Teams() const { return int(m_scores.size()); }
    TRange RangeOf(int team) const;

    // A wager as typed on a phone or by the presenter: digits, spaces between
    // thousands allowed. It replaces the team's earlier one.
    TWagerResult Wager(int team, const QString &typed);
    TWagerResult Wager(int team, qint64 amount);

    bool Wagered(int team) const;
    bool AllIn() const;
    // No more wagers; a team without one wagers 0.
    void Close();
    bool Closed() const { return m_closed; }
    // Whether the amounts may be shown: all in, or closed.
    bool Shown() const { return m_closed || AllIn(); }
    // The team's wager once it may be shown.
    std::optional<qint64> WagerOf(int team) const;
    // The team's wager before it may be shown, for its own phones and the presenter.
    std::optional<qint64> AmountOf(int team) const { return m_wagers.value(team); }
    // The teams that had not wagered when the wagers were closed.
    QList<int> Missing() const { return m_missing; }
    // The wagers as a saved game kept them; one out of its range is dropped.
    void Restore(const QList<std::optional<qint64>> &wagers, bool closed, const QList<int> &missing);

private:
    TWagerResult check(int team, qint64 amount) const;
    // Taken when the text is a whole number for the team, which is then in amount.
    TWagerResult read(int team, const QString &typed, qint64 *amount) const;

    QList<qint64> m_scores;
    QList<std::optional<qint64>> m_wagers;
    QList<int> m_missing;
    bool m_closed = false;
};

// Why a wager was not taken, as the phone that sent it says it; empty when it was.
QString WagerRefusal(TWagers::TWagerResult result, TWagers::TRange range);
