// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tanswerround.h"

#include <algorithm>

// Keeps one optional answer per team and lets three flags decide who may still change it. Open
// starts a page and forgets the previous answers; Close stops only the phones, while the presenter
// can go on until Reveal. Answers and teams are counted from 0, and refused calls change nothing.
TAnswerRound::TAnswerRound(int teams, int answers)
    : m_teams(std::max(teams, 0))
    , m_answers(std::max(answers, 0))
    , m_chosen(m_teams)
{
}

void TAnswerRound::Open()
{
    m_page = true;
    m_open = true;
    m_revealed = false;
    m_chosen.fill(std::nullopt);
}

void TAnswerRound::Close()
{
    m_open = false;
}

// The numbers are tested before the open state, so a bad team or answer is reported as such even
// when answering is closed.
TAnswerRound::TAnswerResult TAnswerRound::check(int team, int answer) const
{
    if (team < 0 || team >= m_teams)
        return TAnswerResult::NoSuchTeam;
    if (answer < 0 || answer >= m_answers)
        return TAnswerResult::NoSuchAnswer;
    if (!IsOpen())
        return TAnswerResult::Closed;
    return TAnswerResult::Taken;
}

TAnswerRound::TAnswerResult TAnswerRound::Answer(int team, int answer)
{
    const TAnswerResult result = check(team, answer);
    if (result != TAnswerResult::Taken)
        return result;
    // Only an empty place takes a phone's answer; Clear empties it again.
    if (m_chosen.at(team))
        return TAnswerResult::AlreadyAnswered;
    m_chosen[team] = answer;
    return TAnswerResult::Taken;
}

TAnswerRound::TAnswerResult TAnswerRound::AnswerFor(int team, int answer)
{
    // Until the reveal, even once the timer has closed the phones' answers:
    // a team without phones says its answer aloud.
    if (team < 0 || team >= m_teams)
        return TAnswerResult::NoSuchTeam;
    if (answer < 0 || answer >= m_answers)
        return TAnswerResult::NoSuchAnswer;
    if (!m_page || m_revealed)
        return TAnswerResult::Closed;
    // Unlike Answer, this overwrites what the team chose before.
    m_chosen[team] = answer;
    return TAnswerResult::Taken;
}

bool TAnswerRound::Clear(int team)
{
    if (team < 0 || team >= m_teams || !m_page || m_revealed || !m_chosen.at(team))
        return false;
    m_chosen[team] = std::nullopt;
    return true;
}

std::optional<int> TAnswerRound::AnswerOf(int team) const
{
    return team >= 0 && team < m_teams ? m_chosen.at(team) : std::nullopt;
}

int TAnswerRound::Answered() const
{
    return int(std::count_if(m_chosen.cbegin(), m_chosen.cend(), [](const std::optional<int> &chosen) { return chosen.has_value(); }));
}

QList<int> TAnswerRound::TeamsFor(int answer) const
{
    QList<int> teams;
    for (int team = 0; team < m_teams; ++team) {
        // An empty optional equals no number, so a team without an answer is in no list.
        if (m_chosen.at(team) == answer)
            teams.append(team);
    }
    return teams;
}

QList<int> TAnswerRound::Reveal(int right)
{
    if (!m_page)
        return {};
    // From here IsOpen is false even if Close was not called.
    m_revealed = true;
    return TeamsFor(right);
}
