// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tanswerround.h"
#include "tcolor.h"
#include "teamsetup.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>

class TTAnswerTally;
class TTLabel;
class TTPanel;

// Every team answering a question at once, or without teams the audience
// voting from its phones: the round of the open question, how many have
// answered under its answers and, once revealed, what was chosen beside each
// answer. The window opens and closes the round with the question's page and
// gives the points.
class TEveryoneAnswers : public QObject
{
    Q_OBJECT

public:
    // The tallies' column is made on the question's panel, the count at the
    // end of its texts' column; both hidden until a round opens.
    TEveryoneAnswers(TTPanel *questionPanel, TTPanel *textsPanel, QObject *parent);
    ~TEveryoneAnswers() override;

    TTPanel *IPanOtazkaTymy = nullptr;
    QList<TTAnswerTally *> AnswerTallies;
    TTLabel *ILblOdpovedelo = nullptr;

    // "Odpověděly 3 z 5 týmů", "Hlasovalo 17".
    static QString AnsweredText(int answered, int teams);
    static QString VotedText(int votes);

    // A question's page opened with its answers shown: a round for the teams
    // (0: the audience) when everyone answers, else none.
    void Open(int answers, bool everyone, int teams);
    // True when a round was open.
    bool Close();
    const TAnswerRound *Round() const { return m_round.get(); }
    TAnswerRound *Round() { return m_round.get(); }
    // The answers the question's page shows.
    int ShownAnswers() const { return m_shownAnswers; }

    // An audience phone's vote, once a question; true when counted, and the
    // count shown with the next frame.
    bool Vote(int phone, int answer);
    // The audience's votes for each answer of the open question.
    QList<int> AudienceVotes() const;
    // The count under the answers as it stands; teams or the audience's votes.
    void ShowCount(bool teams);
    // After the reveal, beside each answer: the boxes of the teams that chose
    // it, or without teams the audience's share in its marker's colour.
    void ShowTallies(const QList<TTeamSetup> &teams, const QList<TColor> &markerColours);

    // Before the question's fonts are fitted: the column's width, which the
    // answers wrap in, and the count's font.
    void SizeColumn(int columnWidth, int answerSize);
    // After: each tally on its answer's row.
    void Place(const QList<TTLabel *> &markers, const QList<TTLabel *> &answers, int border);

private:
    void setShown(bool shown);

    std::unique_ptr<TAnswerRound> m_round;
    // The audience's votes: each phone's answer.
    QHash<int, int> m_votes;
    int m_shownAnswers = 0;
};
