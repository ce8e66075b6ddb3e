// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Every team answering a question at once (H, or ODPOVIDAJI=vsichni), from its
// phones or through the presenter, and, without teams, the audience voting from
// its phones: how many have answered under the answers, a tick in the boxes of
// the teams that have, and on the reveal what was chosen beside each answer and
// the cube's points to every team that was right, as one step.
#include "tifohlavni.h"

#include "audienceshares.h"
#include "tapplication.h"
#include "tcolor.h"
#include "teamsetup.h"
#include "tkeys.h"
#include "ttanswertally.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "ttscorebox.h"
#include "tttimer.h"
#include "showscale.h"
#include "textfit.h"

namespace {

// The column of what was chosen, right of the answers, in designed pixels:
// the teams' boxes, or the audience's bars, which need room to tell apart.
constexpr int TallyColumnWidth = 230;
constexpr int AudienceColumnWidth = 380;
// The count under the answers, as a share of the answers' font.
constexpr double CountFontShare = 0.7;

} // namespace

QString TTIFoHlavni::AnsweredText(int answered, int teams)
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

QString TTIFoHlavni::VotedText(int votes)
{
    const QString verb = votes == 1 ? QStringLiteral("Hlasoval")
        : votes >= 2 && votes <= 4 ? QStringLiteral("Hlasovali")
                                   : QStringLiteral("Hlasovalo");
    return QStringLiteral("%1 %2").arg(verb).arg(votes);
}

void TTIFoHlavni::buildAnswerTallies()
{
    IPanOtazkaTymy = TTPanel::Plain(IPanOtazkaHlavni, QStringLiteral("IPanOtazkaTymy"));
    IPanOtazkaTymy->SetParentColor(true);
    IPanOtazkaTymy->SetAlign(alRight);
    IPanOtazkaTymy->SetVisible(false);
    for (int i = 0; i < 4; ++i) {
        auto *tally = new TTAnswerTally(IPanOtazkaTymy);
        tally->SetName(QStringLiteral("ITally") + QChar(u'A' + i));
        tally->Font().SetColor(clBlack);
        AnswerTallies.append(tally);
    }
    ILblOdpovedelo = new TTLabel(IPanOtazkaTexty);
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

void TTIFoHlavni::SetAnswerMode(TAnswerMode mode)
{
    if (mode == m_answerMode || !Game)
        return;
    m_answerMode = mode;
    m_model->SetAnswerMode(mode);
    // A question not yet revealed changes over at once: its buzzers or its
    // answers. The final's question is answered by every team whatever the way.
    if (CurrentPage() == TShowPage::Question && !ISTmSpravna->Enabled() && !OpenCube.Topic.isEmpty() && !isFinalCube()) {
        if (mode == TAnswerMode::Everyone) {
            closeBuzzing();
            openAnswers(m_shownAnswers);
        } else {
            closeAnswers();
            openBuzzing(OpenCube);
        }
        FitQuestion();
    }
    answersChanged();
}

bool TTIFoHlavni::answerModeKey(int key, TShiftState shift)
{
    if (key != 'H' || shift != TShiftState() || !Game)
        return false;
    SetAnswerMode(m_answerMode == TAnswerMode::Buzzer ? TAnswerMode::Everyone : TAnswerMode::Buzzer);
    return true;
}

bool TTIFoHlavni::everyoneAnswers() const
{
    if (isFinalCube())
        return true;
    return Game ? m_answerMode == TAnswerMode::Everyone : PhonesOn();
}

void TTIFoHlavni::openAnswers(int answers)
{
    m_shownAnswers = answers;
    m_votes.clear();
    m_model->SetAnswerRound(nullptr);
    // The phones hear the question's texts with its answers, never the last question's.
    publishContent();
    if (!everyoneAnswers()) {
        m_answers.reset();
    } else {
        m_answers = std::make_unique<TAnswerRound>(Game ? Game->TeamCount() : 0, answers);
        m_answers->Open();
    }
    m_model->SetAnswerRound(m_answers.get());
    for (TTAnswerTally *tally : std::as_const(AnswerTallies))
        tally->Clear();
    IPanOtazkaTymy->SetVisible(m_answers != nullptr);
    ILblOdpovedelo->SetVisible(m_answers != nullptr);
    answersChanged();
}

void TTIFoHlavni::closeAnswers()
{
    if (!m_answers)
        return;
    m_model->SetAnswerRound(nullptr);
    m_answers.reset();
    m_votes.clear();
    IPanOtazkaTymy->SetVisible(false);
    ILblOdpovedelo->SetVisible(false);
    answersChanged();
}

void TTIFoHlavni::closeAnswersOnTime()
{
    if (!m_answers || !m_answers->IsOpen())
        return;
    m_answers->Close();
    answersChanged();
}

QList<int> TTIFoHlavni::AudienceVotes() const
{
    QList<int> votes(m_answers ? m_answers->Answers() : 0, 0);
    for (const int answer : m_votes)
        ++votes[answer];
    return votes;
}

bool TTIFoHlavni::AnswerFor(int team, int answer)
{
    if (!m_answers || m_answers->AnswerFor(team, answer) != TAnswerRound::TAnswerResult::Taken)
        return false;
    answersChanged();
    return true;
}

bool TTIFoHlavni::ClearAnswer(int team)
{
    if (!m_answers || !m_answers->Clear(team))
        return false;
    answersChanged();
    return true;
}

bool TTIFoHlavni::phoneAnswered(int team, int phone, int answer)
{
    if (!m_answers || CurrentPage() != TShowPage::Question)
        return false;
    if (team >= 0) {
        if (m_answers->Answer(team, answer) != TAnswerRound::TAnswerResult::Taken)
            return false;
    } else {
        // A phone of the audience votes once a question.
        if (Game || !m_answers->IsOpen() || answer < 0 || answer >= m_answers->Answers() || m_votes.contains(phone))
            return false;
        m_votes.insert(phone, answer);
        // A hall votes at once: a vote changes the count alone, painted with
        // the next frame, and the phone that cast it hears from the server.
        ILblOdpovedelo->SetCaption(VotedText(int(m_votes.size())));
        ILblOdpovedelo->Invalidate();
        m_model->AnswersChanged();
        return true;
    }
    answersChanged();
    return true;
}

void TTIFoHlavni::revealAnswers()
{
    if (!m_answers || m_answers->Revealed())
        return;
    const QList<int> right = m_answers->Reveal(CorrectAnswerIndex);
    if (isFinalCube()) {
        // The final reveals its teams one by one, not here.
        finalAnswersRevealed(CorrectAnswerIndex);
        answersChanged();
        return;
    }
    if (Game && !right.isEmpty() && Game->AwardShared(OpenCube, OpenCubePoints, right))
        gameChanged();
    showAnswerTallies();
    answersChanged();
}

void TTIFoHlavni::showAnswerTallies()
{
    const QList<int> votes = AudienceVotes();
    const QList<int> shares = AudienceShares(votes);
    for (int i = 0; i < AnswerTallies.size(); ++i) {
        TTAnswerTally *tally = AnswerTallies.at(i);
        if (i >= m_answers->Answers()) {
            tally->Clear();
        } else if (Game) {
            QList<TTAnswerTally::TTeamBox> boxes;
            for (const int team : m_answers->TeamsFor(i))
                boxes.append({Teams.at(team).Colour, Teams.at(team).TextColour});
            tally->SetTeams(boxes);
        } else {
            tally->SetShare(shares.at(i), votes.at(i), marker(i)->Color());
        }
    }
}

void TTIFoHlavni::sizeAnswerColumn(int answerSize)
{
    // A hidden column is not aligned: sized now, it would keep a stale place.
    if (!IPanOtazkaTymy->Visible())
        return;
    IPanOtazkaTymy->SetWidth(Scaled(Game ? TallyColumnWidth : AudienceColumnWidth));
    ILblOdpovedelo->Font().SetSize(std::max(1, int(answerSize * CountFontShare)));
}

void TTIFoHlavni::placeAnswerTallies()
{
    if (!IPanOtazkaTymy->Visible())
        return;
    for (int i = 0; i < AnswerTallies.size(); ++i) {
        TTAnswerTally *tally = AnswerTallies.at(i);
        tally->Font().SetHeight(-std::max(1, marker(i)->Height() / 2));
        tally->SetBounds(Scaled(Designed::PageBorder) / 2, answer(i)->Top(), IPanOtazkaTymy->Width() - Scaled(Designed::PageBorder),
                         marker(i)->Height());
        tally->SetVisible(answer(i)->Visible());
    }
}

void TTIFoHlavni::answersChanged()
{
    const bool open = m_answers && CurrentPage() == TShowPage::Question;
    if (m_answers) {
        const QString count = Game ? AnsweredText(m_answers->Answered(), m_answers->Teams())
                                   : VotedText(int(m_votes.size()));
        if (ILblOdpovedelo->Caption() != count) {
            ILblOdpovedelo->SetCaption(count);
            ILblOdpovedelo->Repaint();
        }
    }
    for (int team = 0; team < ScoreBoxes.size(); ++team)
        ScoreBoxes.at(team)->SetAnswered(open && !m_answers->Revealed() && m_answers->AnswerOf(team).has_value());
    publishContent();
    if (isFinalCube())
        finalChanged();
    m_model->AnswersChanged();
}

