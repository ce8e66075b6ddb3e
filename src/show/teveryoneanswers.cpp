// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teveryoneanswers.h"

#include "audienceshares.h"
#include "ttanswertally.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <algorithm>

namespace {

// The count under the answers, as a share of the answers' font.
constexpr double CountFontShare = 0.7;

} // namespace

TEveryoneAnswers::TEveryoneAnswers(TTPanel *questionPanel, TTPanel *textsPanel, QObject *parent)
    : QObject(parent)
{
    // The column starts hidden, as does the count below; Open shows both when everyone answers.
    IPanOtazkaTymy = TTPanel::Plain(questionPanel, QStringLiteral("IPanOtazkaTymy"));
    IPanOtazkaTymy->SetParentColor(true);
    IPanOtazkaTymy->SetAlign(alRight);
    IPanOtazkaTymy->SetVisible(false);
    // One tally for each of the four possible answers, ITallyA to ITallyD; Open and ShowTallies
    // clear them when a question has fewer.
    for (int i = 0; i < 4; ++i) {
        auto *tally = new TTAnswerTally(IPanOtazkaTymy);
        tally->SetName(QStringLiteral("ITally") + QChar(u'A' + i));
        tally->Font().SetColor(clBlack);
        AnswerTallies.append(tally);
    }
    ILblOdpovedelo = new TTLabel(textsPanel);
    ILblOdpovedelo->SetName(QStringLiteral("ILblOdpovedelo"));
    ILblOdpovedelo->Font().SetName(QStringLiteral("Verdana"));
    ILblOdpovedelo->Font().SetColor(clBlack);
    ILblOdpovedelo->SetWordWrap(false);
    ILblOdpovedelo->SetAlignment(taLeftJustify);
    ILblOdpovedelo->SetColor(clSilver);
    // Below every answer: top-aligned controls keep the order of their tops.
    ILblOdpovedelo->SetBounds(0, 1 << 20, 10, 10);
    ILblOdpovedelo->SetAlign(alTop);
    ILblOdpovedelo->SetVisible(false);
}

TEveryoneAnswers::~TEveryoneAnswers() = default;

// Czech changes the verb with the number: one form for 1, another for 2 to 4, a third for 0 and
// from 5 up. So 3 of 5 gives "Odpověděly 3 z 5 týmů", and 0 of 5 "Odpovědělo 0 z 5 týmů".
QString TEveryoneAnswers::AnsweredText(int answered, int teams)
{
    const QString verb = answered == 1 ? QStringLiteral("Odpověděl")
        : answered >= 2 && answered <= 4 ? QStringLiteral("Odpověděly")
                                         : QStringLiteral("Odpovědělo");
    return QStringLiteral("%1 %2 z %3 %4")
        .arg(verb)
        .arg(answered)
        .arg(teams)
        .arg(teams == 1 ? QStringLiteral("týmu") : QStringLiteral("týmů"));
}

QString TEveryoneAnswers::VotedText(int votes)
{
    const QString verb = votes == 1 ? QStringLiteral("Hlasoval")
        : votes >= 2 && votes <= 4 ? QStringLiteral("Hlasovali")
                                   : QStringLiteral("Hlasovalo");
    return QStringLiteral("%1 %2").arg(verb).arg(votes);
}

// The former round and its votes go first, whatever the new question is. Without everyone no round
// is made, and a null m_round is what turns the other methods into no-ops.
void TEveryoneAnswers::Open(int answers, bool everyone, int teams)
{
    m_shownAnswers = answers;
    m_votes.clear();
    m_round.reset();
    if (everyone) {
        m_round = std::make_unique<TAnswerRound>(teams, answers);
        m_round->Open();
    }
    for (TTAnswerTally *tally : std::as_const(AnswerTallies))
        tally->Clear();
    setShown(m_round != nullptr);
}

// Tells whether a round was there to close, so a second call returns false.
bool TEveryoneAnswers::Close()
{
    if (!m_round)
        return false;
    m_round.reset();
    m_votes.clear();
    setShown(false);
    return true;
}

void TEveryoneAnswers::setShown(bool shown)
{
    IPanOtazkaTymy->SetVisible(shown);
    ILblOdpovedelo->SetVisible(shown);
}

// A phone's first vote stands; a second one, a vote outside an open round or an answer out of
// range is refused. AudienceVotes relies on this range check when it uses the answer as an index.
bool TEveryoneAnswers::Vote(int phone, int answer)
{
    if (!m_round || !m_round->IsOpen() || answer < 0 || answer >= m_round->Answers() || m_votes.contains(phone))
        return false;
    m_votes.insert(phone, answer);
    // A hall votes at once: a vote changes the count alone, painted with the next frame.
    ILblOdpovedelo->SetCaption(VotedText(int(m_votes.size())));
    ILblOdpovedelo->Invalidate();
    return true;
}

QList<int> TEveryoneAnswers::AudienceVotes() const
{
    // One count per answer, zeros included. Votes 0, 2 and 2 among four answers give 1, 0, 2, 0;
    // without a round the list is empty.
    QList<int> votes(m_round ? m_round->Answers() : 0, 0);
    for (const int answer : m_votes)
        ++votes[answer];
    return votes;
}

void TEveryoneAnswers::ShowCount(bool teams)
{
    if (!m_round)
        return;
    const QString count = teams ? AnsweredText(m_round->Answered(), m_round->Teams()) : VotedText(int(m_votes.size()));
    // An unchanged text is not painted again. A changed one is repainted at once, unlike in Vote.
    if (ILblOdpovedelo->Caption() != count) {
        ILblOdpovedelo->SetCaption(count);
        ILblOdpovedelo->Repaint();
    }
}

void TEveryoneAnswers::ShowTallies(const QList<TTeamSetup> &teams, const QList<TColor> &markerColours)
{
    if (!m_round)
        return;
    const QList<int> votes = AudienceVotes();
    const QList<int> shares = AudienceShares(votes);
    for (int i = 0; i < AnswerTallies.size(); ++i) {
        TTAnswerTally *tally = AnswerTallies.at(i);
        // Tested before shares and votes are indexed, as these have an entry per answer: with 3
        // answers the fourth tally is cleared.
        if (i >= m_round->Answers()) {
            tally->Clear();
        } else if (!teams.isEmpty()) {
            QList<TTAnswerTally::TTeamBox> boxes;
            // The round's team numbers index the teams passed in, so that list must have the
            // round's order. An empty list means the audience's shares are shown instead.
            for (const int team : m_round->TeamsFor(i))
                boxes.append({teams.at(team).Colour, teams.at(team).TextColour});
            tally->SetTeams(boxes);
        } else {
            tally->SetShare(shares.at(i), votes.at(i), markerColours.value(i));
        }
    }
}

void TEveryoneAnswers::SizeColumn(int columnWidth, int answerSize)
{
    // A hidden column is not aligned: sized now, it would keep a stale place.
    if (!IPanOtazkaTymy->Visible())
        return;
    IPanOtazkaTymy->SetWidth(columnWidth);
    // The size is cut to a whole number and kept at 1 or more: 24 gives 16, and 1 would give 0.
    ILblOdpovedelo->Font().SetSize(std::max(1, int(answerSize * CountFontShare)));
}

// Needs markers and answers already laid out and the column's width set by SizeColumn, as it
// copies their tops and heights. The shortest of the three lists ends the loop.
void TEveryoneAnswers::Place(const QList<TTLabel *> &markers, const QList<TTLabel *> &answers, int border)
{
    if (!IPanOtazkaTymy->Visible())
        return;
    for (int i = 0; i < AnswerTallies.size() && i < markers.size() && i < answers.size(); ++i) {
        TTAnswerTally *tally = AnswerTallies.at(i);
        // Half the marker's height, negative as Windows fonts give a character height: a marker of
        // 60 gives -30.
        tally->Font().SetHeight(-std::max(1, markers.at(i)->Height() / 2));
        // Half the border is left on each side: a column of 200 with a border of 10 puts the tally
        // from 5 to 195.
        tally->SetBounds(border / 2, answers.at(i)->Top(), IPanOtazkaTymy->Width() - border, markers.at(i)->Height());
        // A tally follows its answer, so none stands beside an answer that is still hidden.
        tally->SetVisible(answers.at(i)->Visible());
    }
}
