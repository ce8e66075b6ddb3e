// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>

#include <optional>

// Every team answering a question's page at once, from its phones or through
// the presenter: a team answers once (its first answer stands), answering
// closes with the answer timer or the reveal, and the reveal says which teams
// chose the right answer.
class TAnswerRound
{
public:
    enum class TAnswerResult { Taken, Closed, AlreadyAnswered, NoSuchTeam, NoSuchAnswer };

    TAnswerRound(int teams = 0, int answers = 0);

    int Teams() const { return m_teams; }
    int Answers() const { return m_answers; }
    // The question's page opened: nobody has answered, answering open.
    void Open();
    // The answer timer ran out: answers are no longer taken.
    void Close();
    bool IsOpen() const { return m_open && !m_revealed; }

    // A team's answer from one of its phones; its first stands. (A cleared
    // answer may be given again.)
    TAnswerResult Answer(int team, int answer);
    // The presenter answering for a team (one without phones), or changing
    // what it chose, before the reveal.
    TAnswerResult AnswerFor(int team, int answer);
    // The presenter clearing a team's answer, so it may answer again.
    bool Clear(int team);

    std::optional<int> AnswerOf(int team) const;
    int Answered() const;
    QList<int> TeamsFor(int answer) const;

    // "?": answering closed; the teams that chose `right`, in team order.
    QList<int> Reveal(int right);
    bool Revealed() const { return m_revealed; }

private:
    TAnswerResult check(int team, int answer) const;

    int m_teams = 0;
    int m_answers = 0;
    // The question's page is open; answers from phones are taken.
    bool m_page = false;
    bool m_open = false;
    bool m_revealed = false;
    QList<std::optional<int>> m_chosen;
};
