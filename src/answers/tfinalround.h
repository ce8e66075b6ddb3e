// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twagers.h"

#include <QList>

#include <optional>

// The final round: the teams' scores as it began and their wagers, then each
// team right or wrong, and a reveal that goes from the lowest score up, one
// team a step, each winning or losing its wager.
class TFinalRound
{
public:
    explicit TFinalRound(const QList<qint64> &scores = {});

    int Teams() const { return int(m_scores.size()); }
    const QList<qint64> &Scores() const { return m_scores; }
    TWagers &Wagers() { return m_wagers; }
    const TWagers &Wagers() const { return m_wagers; }

    // A team's verdict, until the reveal begins; none: not yet decided.
    bool SetRight(int team, std::optional<bool> right);
    std::optional<bool> Right(int team) const { return m_right.value(team); }
    bool AllDecided() const;

    // The reveal's order: the lowest score first, equal scores in the teams' order.
    QList<int> RevealOrder() const;
    bool Revealing() const { return m_revealing; }
    // The wagers shown and answering over: no verdict changes from now on.
    bool StartReveal();
    // The next team in the reveal's order; none once all are revealed. A team
    // without a verdict then is wrong.
    std::optional<int> RevealNext();
    int Revealed() const { return m_revealed; }
    bool AllRevealed() const { return m_revealing && m_revealed == Teams(); }
    // Undo and redo of a team's settled wager take its step of the reveal back
    // or again (by -1 or 1), so the page never shows a score the game has not.
    bool StepReveal(int by);
    // What the reveal does to the team's score: its wager won or lost.
    qint64 Change(int team) const;
    // As a saved game kept it.
    void Restore(const QList<std::optional<bool>> &right, bool revealing, int revealed);

private:
    QList<qint64> m_scores;
    TWagers m_wagers;
    QList<std::optional<bool>> m_right;
    bool m_revealing = false;
    int m_revealed = 0;
};
