// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The final round: a topic with FINALE=1 in a quiz of teams. Choosing it opens
// the wagers, from the phones or the presenter and checked here, never on the
// page; once all are in or the presenter closes them, the final's cube opens,
// every team answering a question at once, or the presenter judging each team
// on a theme; then each "?" reveals one team from the lowest score up, its
// wager won or lost, and the last shows the standings. Every change goes to
// the game's file as it comes, so a crash in the middle goes on where it was.
#include "tifohlavni.h"

#include "answersettings.h"
#include "showscale.h"
#include "tapplication.h"
#include "teveryoneanswers.h"
#include "tfinalround.h"
#include "tscorestrip.h"
#include "tshowfinal.h"
#include "ttbitbtn.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "valuelist.h"

#include <QTimer>

void TTIFoHlavni::buildFinalPage()
{
    m_final = new TShowFinal(pagePanel(TShowPage::Final, QStringLiteral("IPanFinale")), this);
}

// A FINALE that FinalSetting gives no value for counts as no. The wish alone is not enough:
// PlaysAsFinal also weighs the topic's behaviour and its number of cubes.
bool TTIFoHlavni::IsFinalTopic(const QString &topic)
{
    if (!Game || !Settings)
        return false;
    const std::optional<bool> final = FinalSetting(Settings->ReadString(topic, QStringLiteral("FINALE"), QString()));
    return PlaysAsFinal(final.value_or(false), true, behaviourOf(topic), CubeCap(topic));
}

bool TTIFoHlavni::isFinalCube() const
{
    return m_final && m_final->IsCube(OpenCube);
}

void TTIFoHlavni::openFinal(const QString &topic)
{
    const TCubeKey cube{topic, 1};
    if (!m_final->Round() || m_final->Cube() != cube) {
        QList<qint64> scores;
        for (int team = 0; team < Game->TeamCount(); ++team)
            scores.append(Game->Score(team));
        m_model->SetFinalRound(nullptr);
        m_final->Begin(cube, scores, Game->Final());
        m_model->SetFinalRound(m_final->Round());
        finalChanged();
    }
    const TFinalRound &final = *m_final->Round();
    if (!final.Wagers().Shown())
        showFinalPage();
    else if (!final.Revealing())
        openFinalCube();
    else
        showFinalPage();
}

void TTIFoHlavni::showFinalPage()
{
    OpenCube = {};
    ShowPage(TShowPage::Final);
    // Not the colour a question's reveal left blinking on it.
    IBtnOdpoved->Font().SetColor(clBlack);
    IBtnOdpoved->SetVisible(true);
    refreshFinalPage();
}

QString TTIFoHlavni::WagerFor(int team, const QString &typed)
{
    TFinalRound *final = m_final ? m_final->Round() : nullptr;
    if (!final)
        return QStringLiteral("Finále se nehraje.");
    const TWagers::TWagerResult result = final->Wagers().Wager(team, typed);
    if (result == TWagers::TWagerResult::Taken)
        wagersChanged();
    return WagerRefusal(result, final->Wagers().RangeOf(team));
}

QString TTIFoHlavni::phoneWagered(int team, const QString &typed)
{
    TFinalRound *final = m_final ? m_final->Round() : nullptr;
    if (!final || CurrentPage() != TShowPage::Final)
        return WagerRefusal(TWagers::TWagerResult::Closed, {});
    const TWagers::TWagerResult result = final->Wagers().Wager(team, typed);
    if (result == TWagers::TWagerResult::Taken)
        wagersChanged();
    return WagerRefusal(result, final->Wagers().RangeOf(team));
}

void TTIFoHlavni::wagersChanged()
{
    finalChanged();
    refreshFinalPage();
    // The last wager opens the final: after this turn, so its phone hears it was taken first.
    if (m_final->Round()->Wagers().AllIn() && CurrentPage() == TShowPage::Final && !m_final->Round()->Revealing())
        QTimer::singleShot(0, this, [this] {
            const TFinalRound *final = m_final->Round();
            if (final && final->Wagers().Shown() && !final->Revealing() && CurrentPage() == TShowPage::Final)
                openFinalCube();
        });
}

void TTIFoHlavni::CloseWagers()
{
    TFinalRound *final = m_final ? m_final->Round() : nullptr;
    if (!final || final->Wagers().Shown())
        return;
    final->Wagers().Close();
    finalChanged();
    openFinalCube();
}

void TTIFoHlavni::openFinalCube()
{
    const TCubeKey cube = m_final->Cube();
    CurrentTopic = cube.Topic;
    BehaviourType = behaviourOf(cube.Topic);
    openedCube(cube, cubeFields(cube.Topic, cube.Cube));
    if (BehaviourType == QLatin1String("OTAZKY")) {
        // Answers given before the page was left, or the show stopped, stand.
        const QList<std::optional<int>> given = m_final->Answers();
        ShowPage(TShowPage::Question);
        FillQuestion(cube.Topic, cube.Cube);
        for (int team = 0; m_everyone->Round() && team < given.size(); ++team) {
            if (const std::optional<int> answer = given.at(team))
                m_everyone->Round()->AnswerFor(team, *answer);
        }
        answersChanged();
    } else {
        ShowPage(TShowPage::Theme);
        FillTheme(cube.Topic, cube.Cube);
        IBtnOdpoved->SetVisible(true);
        finalChanged();
    }
}

bool TTIFoHlavni::JudgeFinal(int team, bool right)
{
    if (!isFinalCube() || CurrentPage() != TShowPage::Theme || !m_final->Round()->SetRight(team, right))
        return false;
    finalChanged();
    return true;
}

void TTIFoHlavni::finalAnswersRevealed(int right)
{
    m_final->AnswersRevealed(*m_everyone->Round(), right);
    finalChanged();
}

void TTIFoHlavni::startFinalReveal()
{
    if (!m_final->Round()->Revealing()) {
        m_answerTimer->Stop();
        m_final->Round()->StartReveal();
    }
    closeAnswers();
    showFinalPage();
    revealNextFinalist();
}

void TTIFoHlavni::finalAnswerButton()
{
    const TFinalRound *final = m_final ? m_final->Round() : nullptr;
    if (!final)
        return;
    if (!final->Wagers().Shown()) {
        CloseWagers();
        return;
    }
    if (final->AllRevealed()) {
        // The final's standings end the game: it is kept as it ends, and "?" goes on to its figures.
        keepGame(*Game);
        ShowStandings();
        IBtnOdpoved->SetVisible(true);
        return;
    }
    revealNextFinalist();
}

void TTIFoHlavni::revealNextFinalist()
{
    TFinalRound &final = *m_final->Round();
    const std::optional<int> team = final.RevealNext();
    if (!team)
        return;
    const qint64 wager = final.Wagers().AmountOf(*team).value_or(0);
    if (Game->SettleWager(m_final->Cube(), *team, wager, final.Right(*team).value_or(false)))
        gameChanged();
    finalChanged();
    refreshFinalPage();
}

void TTIFoHlavni::finalStepped(const TGameStep &step, int by)
{
    if (!m_final || !m_final->Round() || step.Kind != TGameStep::Final || step.Cube != m_final->Cube()
        || !m_final->Round()->StepReveal(by))
        return;
    finalChanged();
    refreshFinalPage();
}

void TTIFoHlavni::refreshFinalPage()
{
    if (!m_final)
        return;
    std::optional<QStringList> markers;
    if (behaviourOf(m_final->Cube().Topic) == QLatin1String("OTAZKY")) {
        const ValueList written = SplitText(
            Settings->ReadString(m_final->Cube().Topic, QStringLiteral("ODPOVEDI_ZNACENI"), QStringLiteral("A;B;C;D")),
            QStringLiteral(";"), true);
        markers = written.value_or(QStringList());
    }
    m_final->Refresh(Teams, [this](int team) { return Game->Score(team); }, markers);
}

void TTIFoHlavni::finalChanged()
{
    if (!m_final || !m_final->Round() || !Game)
        return;
    if (isFinalCube() && m_everyone->Round())
        m_final->KeepAnswers(*m_everyone->Round());
    const TFinalRecord record = m_final->Record();
    if (Game->Final() != record) {
        Game->SetFinal(record);
        saveGame();
    }
    // A theme's verdicts are ticks in the teams' boxes, not what they were.
    if (isFinalCube() && CurrentPage() == TShowPage::Theme) {
        const TFinalRound &final = *m_final->Round();
        m_strip->ShowAnswered([&final](int team) { return final.Right(team).has_value() && !final.Revealing(); });
    }
    m_model->FinalChanged();
}

void TTIFoHlavni::forgetFinal()
{
    m_model->SetFinalRound(nullptr);
    if (m_final)
        m_final->Forget();
    if (CurrentPage() == TShowPage::Final)
        ShowPage(TShowPage::Topics);
}
