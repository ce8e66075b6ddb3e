// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tshowmodel.h"

#include "showactions.h"

#include <QMetaMethod>

namespace {

// Sets a value and says so, once, when it really changed.
template <typename T, typename Signal>
void assign(TShowModel *model, T &member, const T &value, Signal signal)
{
    // For the pointer members this compares addresses only, so a change inside the pointed-to
    // object goes unnoticed here and has to be announced through ScoresChanged(), BuzzChanged()
    // and their like.
    if (member == value)
        return;
    // Stored before the signal goes out, so a directly connected slot already reads the new value
    // from the getter.
    member = value;
    emit(model->*signal)();
}

} // namespace

TShowModel::TShowModel(QObject *parent)
    : QObject(parent)
{
}

TShowModel::~TShowModel() = default;

void TShowModel::SetPage(TShowPage page)
{
    assign(this, m_page, page, &TShowModel::pageChanged);
}

void TShowModel::SetTopics(const QStringList &topics)
{
    assign(this, m_topics, topics, &TShowModel::topicsChanged);
}

void TShowModel::SetTopicNumber(int number)
{
    // Shares its signal with the topic list, so changing both signals twice, and the first time
    // TopicName() still combines a new value with an old one.
    assign(this, m_topicNumber, number, &TShowModel::topicsChanged);
}

QString TShowModel::TopicName() const
{
    // Topic numbers start at 1, so number 2 reads index 1. Number 0 reads index -1, for which
    // value() returns an empty string.
    return m_topics.value(m_topicNumber - 1);
}

void TShowModel::SetCubes(const QList<TShownCube> &cubes)
{
    assign(this, m_cubes, cubes, &TShowModel::cubesChanged);
}

void TShowModel::SetOpenCube(const TCubeKey &cube, qint64 points)
{
    // Cube and points are compared and stored as a pair, so listeners get one signal and never see
    // a new cube with the previous cube's points.
    if (m_openCube == cube && m_openCubePoints == points)
        return;
    m_openCube = cube;
    m_openCubePoints = points;
    emit openCubeChanged();
}

void TShowModel::SetContent(const TShownContent &content)
{
    assign(this, m_content, content, &TShowModel::contentChanged);
}

void TShowModel::SetControls(const TShownControls &controls)
{
    assign(this, m_controls, controls, &TShowModel::controlsChanged);
}

void TShowModel::SetTimer(const TShownTimer &timer)
{
    assign(this, m_timer, timer, &TShowModel::timerChanged);
}

void TShowModel::SetRecording(const TShownRecording &recording)
{
    assign(this, m_recording, recording, &TShowModel::recordingChanged);
}

void TShowModel::SetTeams(const QList<TTeamSetup> &teams)
{
    assign(this, m_teams, teams, &TShowModel::teamsChanged);
}

void TShowModel::SetGame(const TGame *game)
{
    assign(this, m_game, game, &TShowModel::scoresChanged);
}

void TShowModel::ScoresChanged()
{
    emit scoresChanged();
}

void TShowModel::SetBuzzRound(const TBuzzRound *round)
{
    assign(this, m_buzz, round, &TShowModel::buzzChanged);
}

void TShowModel::BuzzChanged()
{
    emit buzzChanged();
}

void TShowModel::SetAnswerMode(TAnswerMode mode)
{
    // The mode shares its signal with the answer round, so a slot such as
    // TGameRecorder::answered() also runs on a mere mode change and must check the round itself.
    assign(this, m_answerMode, mode, &TShowModel::answersChanged);
}

void TShowModel::SetAnswerRound(const TAnswerRound *round)
{
    assign(this, m_answers, round, &TShowModel::answersChanged);
}

void TShowModel::AnswersChanged()
{
    emit answersChanged();
}

void TShowModel::SetFinalRound(const TFinalRound *round)
{
    assign(this, m_final, round, &TShowModel::finalChanged);
}

void TShowModel::FinalChanged()
{
    emit finalChanged();
}

void TShowModel::SetPhones(const TPhoneService *phones)
{
    assign(this, m_phones, phones, &TShowModel::phonesChanged);
}

void TShowModel::SetQrAddress(int index)
{
    assign(this, m_qrAddress, index, &TShowModel::phonesChanged);
}

void TShowModel::SetPageOnPhones(bool on)
{
    assign(this, m_pageOnPhones, on, &TShowModel::pageOnPhonesChanged);
}

void TShowModel::PhonesChanged()
{
    emit phonesChanged();
}

void TShowModel::SetActions(TShowActions *actions)
{
    // No signal announces this change; the pointer is simply looked up again at each request.
    m_actions = actions;
}

void TShowModel::Detach()
{
    // Cleared first, so a slot that answers one of the signals below with a request finds no show
    // to call. Each setter signals only if its pointer was set, and listeners must then cope with
    // null.
    m_actions = nullptr;
    SetPhones(nullptr);
    SetFinalRound(nullptr);
    SetAnswerRound(nullptr);
    SetBuzzRound(nullptr);
    SetGame(nullptr);
}

void TShowModel::PressAnswer()
{
    if (m_actions)
        m_actions->PressAnswer();
}

void TShowModel::PressBack()
{
    if (m_actions)
        m_actions->PressBack();
}

void TShowModel::PressTopics()
{
    if (m_actions)
        m_actions->PressTopics();
}

void TShowModel::OpenTopic(int index)
{
    if (m_actions)
        m_actions->OpenTopic(index);
}

void TShowModel::OpenCubeOfTopic(qint64 cube)
{
    if (m_actions)
        m_actions->OpenCubeOfTopic(cube);
}

bool TShowModel::TypeKey(const TShowKeyEvent &event)
{
    // False means either that no show plays or that the show returned false; the caller cannot
    // tell which.
    return m_actions && m_actions->TypeKey(event);
}

bool TShowModel::AwardTeam(int team)
{
    return m_actions && m_actions->AwardTeam(team);
}

bool TShowModel::PenaliseTeam(int team)
{
    return m_actions && m_actions->PenaliseTeam(team);
}

void TShowModel::RearmBuzzers()
{
    if (m_actions)
        m_actions->RearmBuzzers();
}

bool TShowModel::AnswerFor(int team, int answer)
{
    return m_actions && m_actions->AnswerFor(team, answer);
}

bool TShowModel::ClearAnswer(int team)
{
    return m_actions && m_actions->ClearAnswer(team);
}

QString TShowModel::WagerFor(int team, const QString &typed)
{
    // An empty string would mean the wager was taken, so without a show a reason has to be
    // returned.
    return m_actions ? m_actions->WagerFor(team, typed) : QStringLiteral("Hra neběží.");
}

void TShowModel::CloseWagers()
{
    if (m_actions)
        m_actions->CloseWagers();
}

bool TShowModel::JudgeFinal(int team, bool right)
{
    return m_actions && m_actions->JudgeFinal(team, right);
}

void TShowModel::StopPhones()
{
    if (m_actions)
        m_actions->StopPhones();
}

void TShowModel::AskQrAddress(int index)
{
    // Only passes the wish on: m_qrAddress stays as it is until SetQrAddress() is called on the
    // model.
    if (m_actions)
        m_actions->SetQrAddress(index);
}

void TShowModel::RemovePlayer(int team, const QString &name)
{
    if (m_actions)
        m_actions->RemovePlayer(team, name);
}

void TShowModel::AllowRemoved()
{
    if (m_actions)
        m_actions->AllowRemoved();
}

TResult<QString> TShowModel::KeepGame()
{
    // Without a show this is a result holding an empty file name, the same as for a game with no
    // point awarded, not a failure.
    return m_actions ? m_actions->KeepGame() : TResult<QString>(QString());
}

bool TShowModel::TogglePresenter()
{
    // Emitting tells nothing about whether a slot ran, so the connection is checked first to give
    // the caller a truthful answer.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TShowModel::presenterToggled)))
        return false;
    emit presenterToggled();
    return true;
}
