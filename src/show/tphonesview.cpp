// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphonesview.h"

#include "tanswerround.h"
#include "tbuzzround.h"
#include "tcolor.h"
#include "teamsetup.h"
#include "tfinalround.h"
#include "tshowmodel.h"

TPhonesView::TPhonesView(std::shared_ptr<TShowModel> model, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    connect(m_model.get(), &TShowModel::buzzChanged, this, &TPhonesView::pushRound);
    for (auto signal : {&TShowModel::answersChanged, &TShowModel::contentChanged, &TShowModel::pageChanged})
        connect(m_model.get(), signal, this, &TPhonesView::pushQuestion);
    for (auto signal : {&TShowModel::finalChanged, &TShowModel::pageChanged})
        connect(m_model.get(), signal, this, &TPhonesView::pushWagers);
}

void TPhonesView::SetService(TPhoneService *service)
{
    m_service = service;
    if (!m_service)
        return;
    m_round = roundNow();
    m_question = questionNow();
    m_wagers = wagersNow();
    m_service->SetRound(m_round);
    m_service->SetQuestion(m_question);
    m_service->SetWagers(m_wagers);
}

TPhoneRound TPhonesView::roundNow() const
{
    TPhoneRound round;
    if (const TBuzzRound *buzz = m_model->BuzzRound(); buzz && buzz->IsOpen()) {
        round.Armed = buzz->Armed();
        round.ArmedAt = buzz->ArmedAt();
        round.Winner = buzz->Winner();
        round.Order = buzz->Order();
        for (int team = 0; team < buzz->Teams(); ++team)
            round.LockedOut.append(buzz->LockedOut(team));
    }
    return round;
}

void TPhonesView::pushRound()
{
    const TPhoneRound round = roundNow();
    if (round == m_round)
        return;
    m_round = round;
    if (m_service)
        m_service->SetRound(m_round);
}

TPhoneQuestion TPhonesView::questionNow()
{
    const TAnswerRound *answers = m_model->AnswerRound();
    if (answers && !m_answering)
        ++m_questionId;
    m_answering = answers != nullptr;
    TPhoneQuestion question;
    if (answers && IsCubePage(m_model->Page())) {
        const TShownContent &content = m_model->Content();
        question.Shown = true;
        question.Id = m_questionId;
        question.Open = answers->IsOpen();
        for (int i = 0; i < answers->Answers(); ++i) {
            const TShownAnswer answer = content.Answers.value(i);
            const TColor colour = TColor(answer.MarkerColour);
            question.Markers.append({answer.Marker, answer.Text, ColorToQColor(colour).name(),
                                     ColorToQColor(ReadableTextColour(colour)).name()});
        }
        for (int team = 0; team < answers->Teams(); ++team)
            question.Chosen.append(answers->AnswerOf(team));
        if (answers->Revealed() && content.Correct >= 0)
            question.Right = content.Correct;
    }
    return question;
}

void TPhonesView::pushQuestion()
{
    const TPhoneQuestion question = questionNow();
    if (question == m_question)
        return;
    m_question = question;
    if (m_service)
        m_service->SetQuestion(m_question);
}

TPhoneWagers TPhonesView::wagersNow() const
{
    TPhoneWagers wagers;
    if (const TFinalRound *final = m_model->FinalRound();
        final && m_model->Page() == TShowPage::Final && !final->Wagers().Shown()) {
        wagers.Shown = true;
        wagers.Open = true;
        for (int team = 0; team < final->Teams(); ++team) {
            wagers.Highest.append(final->Wagers().RangeOf(team).High);
            wagers.Wagered.append(final->Wagers().AmountOf(team));
        }
    }
    return wagers;
}

void TPhonesView::pushWagers()
{
    const TPhoneWagers wagers = wagersNow();
    if (wagers == m_wagers)
        return;
    m_wagers = wagers;
    if (m_service)
        m_service->SetWagers(m_wagers);
}
