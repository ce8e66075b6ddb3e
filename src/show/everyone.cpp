// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Every team answering a question at once (H, or ODPOVIDAJI=vsichni), from its
// phones or through the presenter, and, without teams, the audience voting from
// its phones: how many have answered under the answers, a tick in the boxes of
// the teams that have, and on the reveal what was chosen beside each answer and
// the cube's points to every team that was right, as one step.
#include "tifohlavni.h"

#include "showscale.h"
#include "tapplication.h"
#include "tcolor.h"
#include "teamsetup.h"
#include "teveryoneanswers.h"
#include "tkeys.h"
#include "tquestionpage.h"
#include "tscorestrip.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"

namespace {

// The column of what was chosen, right of the answers, in designed pixels:
// the teams' boxes, or the audience's bars, which need room to tell apart.
constexpr int TallyColumnWidth = 230;
constexpr int AudienceColumnWidth = 380;

} // namespace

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
            openAnswers(m_everyone->ShownAnswers());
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
    m_model->SetAnswerRound(nullptr);
    // The phones hear the question's texts with its answers, never the last question's.
    publishContent();
    m_everyone->Open(answers, everyoneAnswers(), Game ? Game->TeamCount() : 0);
    m_model->SetAnswerRound(m_everyone->Round());
    answersChanged();
}

void TTIFoHlavni::closeAnswers()
{
    if (!m_everyone->Round())
        return;
    m_model->SetAnswerRound(nullptr);
    m_everyone->Close();
    answersChanged();
}

void TTIFoHlavni::closeAnswersOnTime()
{
    TAnswerRound *round = m_everyone->Round();
    if (!round || !round->IsOpen())
        return;
    round->Close();
    answersChanged();
}

bool TTIFoHlavni::AnswerFor(int team, int answer)
{
    TAnswerRound *round = m_everyone->Round();
    if (!round || round->AnswerFor(team, answer) != TAnswerRound::TAnswerResult::Taken)
        return false;
    answersChanged();
    return true;
}

bool TTIFoHlavni::ClearAnswer(int team)
{
    TAnswerRound *round = m_everyone->Round();
    if (!round || !round->Clear(team))
        return false;
    answersChanged();
    return true;
}

bool TTIFoHlavni::phoneAnswered(int team, int phone, int answer)
{
    TAnswerRound *round = m_everyone->Round();
    if (!round || CurrentPage() != TShowPage::Question)
        return false;
    if (team < 0) {
        // A phone of the audience votes once a question, and the phone that
        // cast it hears from the server.
        if (Game || !m_everyone->Vote(phone, answer))
            return false;
        m_model->AnswersChanged();
        return true;
    }
    if (round->Answer(team, answer) != TAnswerRound::TAnswerResult::Taken)
        return false;
    answersChanged();
    return true;
}

void TTIFoHlavni::revealAnswers()
{
    TAnswerRound *round = m_everyone->Round();
    if (!round || round->Revealed())
        return;
    const int correct = m_question->CorrectAnswerIndex;
    const QList<int> right = round->Reveal(correct);
    if (isFinalCube()) {
        // The final reveals its teams one by one, not here.
        finalAnswersRevealed(correct);
        answersChanged();
        return;
    }
    if (Game && !right.isEmpty() && Game->AwardShared(OpenCube, OpenCubePoints, right))
        gameChanged();
    if (Game) {
        m_everyone->ShowTallies(Teams, {});
    } else {
        QList<TColor> colours;
        for (int i = 0; i < 4; ++i)
            colours.append(m_question->Marker(i)->Color());
        m_everyone->ShowTallies({}, colours);
    }
    answersChanged();
}

void TTIFoHlavni::sizeAnswerColumn(int answerSize)
{
    m_everyone->SizeColumn(Scaled(Game ? TallyColumnWidth : AudienceColumnWidth), answerSize);
}

void TTIFoHlavni::answersChanged()
{
    const TAnswerRound *round = m_everyone->Round();
    const bool open = round && CurrentPage() == TShowPage::Question;
    m_everyone->ShowCount(Game != nullptr);
    if (m_strip)
        m_strip->ShowAnswered(
            [open, round](int team) { return open && !round->Revealed() && round->AnswerOf(team).has_value(); });
    publishContent();
    if (isFinalCube())
        finalChanged();
    m_model->AnswersChanged();
}

