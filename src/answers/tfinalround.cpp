// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tfinalround.h"

#include <algorithm>
#include <numeric>

// Runs the final from the scores it began with: wagers first, then verdicts, then a reveal that
// counts teams off from the lowest score. The scores are a copy that stays fixed, so the order can
// be worked out anew at each step. StartReveal needs the wagers shown and freezes wagers and
// verdicts.
TFinalRound::TFinalRound(const QList<qint64> &scores)
    : m_scores(scores)
    , m_wagers(scores)
    , m_right(scores.size())
{
}

bool TFinalRound::SetRight(int team, std::optional<bool> right)
{
    if (team < 0 || team >= Teams() || m_revealing || m_right.at(team) == right)
        return false;
    m_right[team] = right;
    return true;
}

bool TFinalRound::AllDecided() const
{
    return std::all_of(m_right.cbegin(), m_right.cend(), [](const std::optional<bool> &right) { return right.has_value(); });
}

QList<int> TFinalRound::RevealOrder() const
{
    QList<int> order(Teams());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return m_scores.at(a) < m_scores.at(b); });
    return order;
}

bool TFinalRound::StartReveal()
{
    if (m_revealing || !m_wagers.Shown())
        return false;
    m_wagers.Close();
    m_revealing = true;
    return true;
}

std::optional<int> TFinalRound::RevealNext()
{
    if (!m_revealing || m_revealed >= Teams())
        return std::nullopt;
    return RevealOrder().at(m_revealed++);
}

bool TFinalRound::StepReveal(int by)
{
    // Clamped, so a step back at 0 or forward past the last team changes nothing and returns
    // false.
    const int revealed = std::clamp(m_revealed + by, 0, Teams());
    if (!m_revealing || revealed == m_revealed)
        return false;
    m_revealed = revealed;
    return true;
}

qint64 TFinalRound::Change(int team) const
{
    const qint64 wager = m_wagers.AmountOf(team).value_or(0);
    // An undecided team loses: a wager of 300 without a verdict gives -300.
    return Right(team).value_or(false) ? wager : -wager;
}

void TFinalRound::Restore(const QList<std::optional<bool>> &right, bool revealing, int revealed)
{
    for (int team = 0; team < Teams(); ++team)
        m_right[team] = right.value(team);
    // The wagers must be restored before this, since a reveal is taken up again only if they are
    // shown.
    m_revealing = revealing && m_wagers.Shown();
    if (m_revealing)
        m_wagers.Close();
    m_revealed = m_revealing ? std::clamp(revealed, 0, Teams()) : 0;
}
