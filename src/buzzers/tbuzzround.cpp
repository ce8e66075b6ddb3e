// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzround.h"

#include "buzzclock.h"

#include <algorithm>

namespace {

constexpr qint64 NanosecondsPerMs = 1000000;

// Two stamps of the same millisecond are simultaneous: no clock a buzzer reaches
// us through is finer than that, so arrival decides.
qint64 millisecond(qint64 stamp)
{
    return stamp >= 0 ? stamp / NanosecondsPerMs : (stamp - NanosecondsPerMs + 1) / NanosecondsPerMs;
}

} // namespace

TBuzzRound::TBuzzRound(int teams)
    : m_teams(std::max(teams, 0))
    , m_lockedOut(m_teams, false)
{
}

void TBuzzRound::Open()
{
    m_open = true;
    m_ended = false;
    m_armedAt = BuzzClockNow();
    m_lockedOut.fill(false);
    m_presses.clear();
    m_finished.clear();
}

void TBuzzRound::Close()
{
    m_open = false;
}

bool TBuzzRound::Press(const TBuzzPress &press)
{
    if (!Armed() || press.Team < 0 || press.Team >= m_teams || m_lockedOut.at(press.Team))
        return false;
    const auto pressed = [&press](const TBuzzPress &earlier) { return earlier.Team == press.Team; };
    if (std::any_of(m_presses.cbegin(), m_presses.cend(), pressed))
        return false;
    const qint64 ms = millisecond(press.Stamp);
    const auto after = std::upper_bound(m_presses.begin(), m_presses.end(), ms,
                                        [](qint64 value, const TBuzzPress &other) { return value < millisecond(other.Stamp); });
    m_presses.insert(after, press);
    return true;
}

void TBuzzRound::Award()
{
    m_ended = true;
}

void TBuzzRound::Penalise(int team)
{
    if (team < 0 || team >= m_teams || !m_open)
        return;
    m_lockedOut[team] = true;
    const std::optional<int> answering = Winner();
    if (!m_ended && (!answering || *answering == team))
        startArming();
}

void TBuzzRound::Rearm()
{
    if (!m_open)
        return;
    m_ended = false;
    startArming();
}

void TBuzzRound::startArming()
{
    if (!m_presses.isEmpty())
        m_finished.append(Order());
    m_presses.clear();
    m_armedAt = BuzzClockNow();
}

std::optional<int> TBuzzRound::Winner() const
{
    if (m_presses.isEmpty())
        return std::nullopt;
    return m_presses.constFirst().Team;
}

bool TBuzzRound::NearTie(const TBuzzPress &one, const TBuzzPress &other)
{
    // An uncertainty is the worst case, both phones' quickest exchanges slow
    // both ways at once; half their sum held every misranking of a simulated
    // Wi-Fi (5 to 150 ms each way) among the near ties, and flags few races.
    const qint64 apart = one.Stamp > other.Stamp ? one.Stamp - other.Stamp : other.Stamp - one.Stamp;
    const qint64 window = (one.UncertaintyNs + other.UncertaintyNs) / 2;
    return window > 0 && apart < window;
}

QList<TBuzzPlace> TBuzzRound::Order() const
{
    QList<TBuzzPlace> order;
    for (qsizetype i = 0; i < m_presses.size(); ++i) {
        const TBuzzPress &press = m_presses.at(i);
        order.append({press.Team, (press.Stamp - m_presses.constFirst().Stamp) / NanosecondsPerMs,
                      i > 0 && (NearTie(m_presses.at(i - 1), press) || press.Doubtful || m_presses.at(i - 1).Doubtful),
                      press.Player});
    }
    return order;
}

bool TBuzzRound::LockedOut(int team) const
{
    return team >= 0 && team < m_teams && m_lockedOut.at(team);
}

QList<QList<TBuzzPlace>> TBuzzRound::Record() const
{
    QList<QList<TBuzzPlace>> record = m_finished;
    if (!m_presses.isEmpty())
        record.append(Order());
    return record;
}
