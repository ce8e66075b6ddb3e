// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgamerecorder.h"

#include "tanswerround.h"
#include "tbuzzround.h"
#include "tshowmodel.h"

#include <QDateTime>

#include <algorithm>

TGameRecorder::TGameRecorder(std::shared_ptr<TShowModel> model, TGame *game, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_game(game)
{
    connect(m_model.get(), &TShowModel::openCubeChanged, this, &TGameRecorder::cubeOpened);
    connect(m_model.get(), &TShowModel::buzzChanged, this, &TGameRecorder::buzzed);
    connect(m_model.get(), &TShowModel::answersChanged, this, &TGameRecorder::answered);
}

void TGameRecorder::cubeOpened()
{
    const TCubeKey cube = m_model->OpenCube();
    m_armedAt = 0;
    m_pending = !cube.Topic.isEmpty() && !m_game->PlayOf(cube);
    // The page may tell the model of the cube before it has filled its texts:
    // they are read once the show is done with the click that opened it.
    if (m_pending)
        QMetaObject::invokeMethod(this, &TGameRecorder::pageFilled, Qt::QueuedConnection);
}

void TGameRecorder::pageFilled()
{
    if (!m_pending || !IsCubePage(m_model->Page()))
        return;
    m_pending = false;
    const TCubeKey cube = m_model->OpenCube();
    const TShownContent &content = m_model->Content();
    TCubePlay play;
    play.Topic = cube.Topic;
    play.Cube = cube.Cube;
    play.OpenedAtMs = QDateTime::currentMSecsSinceEpoch();
    switch (m_model->Page()) {
    case TShowPage::Theme: play.Question = content.ThemeText; break;
    case TShowPage::Story: play.Question = content.StoryAnnotation; break;
    default:
        play.Question = content.QuestionText;
        if (content.Correct >= 0 && content.Correct < content.Answers.size()) {
            const TShownAnswer &right = content.Answers.at(content.Correct);
            play.RightIndex = content.Correct;
            play.RightAnswer = right.Marker.isEmpty() ? right.Text : right.Marker + QStringLiteral(": ") + right.Text;
        }
        break;
    }
    m_game->SetPlay(play);
    // What was pressed or revealed before the texts were read counts as well.
    buzzed();
    answered();
    emit recorded();
}

TCubePlay *TGameRecorder::openPlay()
{
    return m_game->PlayOf(m_model->OpenCube());
}

void TGameRecorder::buzzed()
{
    const TBuzzRound *round = m_model->BuzzRound();
    TCubePlay *play = openPlay();
    if (!round || !round->IsOpen() || !play || play->FirstBuzzMs)
        return;
    if (round->Presses().isEmpty()) {
        if (m_armedAt == 0)
            m_armedAt = round->ArmedAt();
        return;
    }
    // Only the race the page's opening started says how quickly the first team knew.
    if (m_armedAt == 0 || round->ArmedAt() != m_armedAt)
        return;
    play->FirstBuzzMs = std::max<qint64>(0, (round->Presses().constFirst().Stamp - m_armedAt) / 1'000'000);
    emit recorded();
}

void TGameRecorder::answered()
{
    const TAnswerRound *round = m_model->AnswerRound();
    TCubePlay *play = openPlay();
    if (!round || !round->Revealed() || !play || !play->Answers.isEmpty())
        return;
    for (int team = 0; team < m_game->TeamCount(); ++team)
        play->Answers.append(round->AnswerOf(team));
    emit recorded();
}
