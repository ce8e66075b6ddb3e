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
#include "tfinalround.h"
#include "ttbitbtn.h"
#include "ttfinalpage.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "ttscorebox.h"
#include "valuelist.h"

#include <QLocale>
#include <QTimer>

namespace {

// A wager won as "+300", lost as "−300"; a wager of 0 neither.
QString signedPoints(qint64 change)
{
    static const QLocale czech(QLocale::Czech);
    if (change == 0)
        return QStringLiteral("0");
    return (change < 0 ? QStringLiteral("−") : QStringLiteral("+")) + czech.toString(change < 0 ? -change : change);
}

} // namespace

void TTIFoHlavni::buildFinalPage()
{
    IPanFinale = pagePanel(TShowPage::Final, QStringLiteral("IPanFinale"));
    IPanFinale->SetBorderWidth(Scaled(Designed::PageBorder));
    IFinale = new TTFinalPage(IPanFinale);
    IFinale->SetName(QStringLiteral("IFinale"));
    IFinale->SetAlign(alClient);
}

bool TTIFoHlavni::IsFinalTopic(const QString &topic)
{
    if (!Game || !Settings)
        return false;
    const std::optional<bool> final = FinalSetting(Settings->ReadString(topic, QStringLiteral("FINALE"), QString()));
    return PlaysAsFinal(final.value_or(false), true, behaviourOf(topic), CubeCap(topic));
}

bool TTIFoHlavni::isFinalCube() const
{
    return m_final && !OpenCube.Topic.isEmpty() && OpenCube == m_finalCube;
}

void TTIFoHlavni::openFinal(const QString &topic)
{
    const TCubeKey cube{topic, 1};
    if (!m_final || m_finalCube != cube) {
        m_finalCube = cube;
        QList<qint64> scores;
        for (int team = 0; team < Game->TeamCount(); ++team)
            scores.append(Game->Score(team));
        const std::optional<TFinalRecord> &saved = Game->Final();
        const bool resumed = saved && saved->Cube == cube && saved->Scores.size() == scores.size();
        m_model->SetFinalRound(nullptr);
        m_final = std::make_unique<TFinalRound>(resumed ? saved->Scores : scores);
        m_model->SetFinalRound(m_final.get());
        m_finalAnswers = QList<std::optional<int>>(scores.size());
        if (resumed) {
            m_final->Wagers().Restore(saved->Wagers, saved->WagersClosed, saved->Missing);
            m_final->Restore(saved->Right, saved->Revealing, saved->Revealed);
            m_finalAnswers = saved->Answers;
        }
        finalChanged();
    }
    if (!m_final->Wagers().Shown())
        showFinalPage();
    else if (!m_final->Revealing())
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
    if (!m_final)
        return QStringLiteral("Finále se nehraje.");
    const TWagers::TWagerResult result = m_final->Wagers().Wager(team, typed);
    if (result == TWagers::TWagerResult::Taken)
        wagersChanged();
    return WagerRefusal(result, m_final->Wagers().RangeOf(team));
}

QString TTIFoHlavni::phoneWagered(int team, const QString &typed)
{
    if (!m_final || CurrentPage() != TShowPage::Final)
        return WagerRefusal(TWagers::TWagerResult::Closed, {});
    const TWagers::TWagerResult result = m_final->Wagers().Wager(team, typed);
    if (result == TWagers::TWagerResult::Taken)
        wagersChanged();
    return WagerRefusal(result, m_final->Wagers().RangeOf(team));
}

void TTIFoHlavni::wagersChanged()
{
    finalChanged();
    refreshFinalPage();
    // The last wager opens the final: after this turn, so its phone hears it was taken first.
    if (m_final->Wagers().AllIn() && CurrentPage() == TShowPage::Final && !m_final->Revealing())
        QTimer::singleShot(0, this, [this] {
            if (m_final && m_final->Wagers().Shown() && !m_final->Revealing() && CurrentPage() == TShowPage::Final)
                openFinalCube();
        });
}

void TTIFoHlavni::CloseWagers()
{
    if (!m_final || m_final->Wagers().Shown())
        return;
    m_final->Wagers().Close();
    finalChanged();
    openFinalCube();
}

void TTIFoHlavni::openFinalCube()
{
    const QString topic = m_finalCube.Topic;
    CurrentTopic = topic;
    BehaviourType = behaviourOf(topic);
    openedCube(m_finalCube, cubeFields(topic, m_finalCube.Cube));
    if (BehaviourType == QLatin1String("OTAZKY")) {
        // Answers given before the page was left, or the show stopped, stand.
        const QList<std::optional<int>> given = m_finalAnswers;
        ShowPage(TShowPage::Question);
        FillQuestion(topic, m_finalCube.Cube);
        for (int team = 0; m_answers && team < given.size(); ++team) {
            if (const std::optional<int> answer = given.at(team))
                m_answers->AnswerFor(team, *answer);
        }
        answersChanged();
    } else {
        ShowPage(TShowPage::Theme);
        FillTheme(topic, m_finalCube.Cube);
        IBtnOdpoved->SetVisible(true);
        finalChanged();
    }
}

bool TTIFoHlavni::JudgeFinal(int team, bool right)
{
    if (!isFinalCube() || CurrentPage() != TShowPage::Theme || !m_final->SetRight(team, right))
        return false;
    finalChanged();
    return true;
}

void TTIFoHlavni::finalAnswersRevealed(int right)
{
    for (int team = 0; team < m_final->Teams(); ++team)
        m_final->SetRight(team, right >= 0 && m_answers->AnswerOf(team) == right);
    finalChanged();
}

void TTIFoHlavni::startFinalReveal()
{
    if (!m_final->Revealing()) {
        m_answerTimer->Stop();
        m_final->StartReveal();
    }
    closeAnswers();
    showFinalPage();
    revealNextFinalist();
}

void TTIFoHlavni::finalAnswerButton()
{
    if (!m_final)
        return;
    if (!m_final->Wagers().Shown()) {
        CloseWagers();
        return;
    }
    if (m_final->AllRevealed()) {
        ShowStandings();
        return;
    }
    revealNextFinalist();
}

void TTIFoHlavni::revealNextFinalist()
{
    const std::optional<int> team = m_final->RevealNext();
    if (!team)
        return;
    const qint64 wager = m_final->Wagers().AmountOf(*team).value_or(0);
    if (Game->SettleWager(m_finalCube, *team, wager, m_final->Right(*team).value_or(false)))
        gameChanged();
    finalChanged();
    refreshFinalPage();
}

void TTIFoHlavni::finalStepped(const TGameStep &step, int by)
{
    if (!m_final || step.Kind != TGameStep::Final || step.Cube != m_finalCube || !m_final->StepReveal(by))
        return;
    finalChanged();
    refreshFinalPage();
}

QString TTIFoHlavni::finalistText(int team) const
{
    static const QLocale czech(QLocale::Czech);
    const bool right = m_final->Right(team).value_or(false);
    QStringList parts;
    if (behaviourOf(m_finalCube.Topic) == QLatin1String("OTAZKY")) {
        const std::optional<int> answer = m_finalAnswers.value(team);
        const ValueList markers = SplitText(Settings->ReadString(m_finalCube.Topic, QStringLiteral("ODPOVEDI_ZNACENI"),
                                                                 QStringLiteral("A;B;C;D")),
                                            QStringLiteral(";"), true);
        parts.append(!answer ? QStringLiteral("bez odpovědi")
                             : markers && *answer < markers->size() ? markers->at(*answer)
                                                                    : QString(QChar(u'A' + *answer)));
    }
    parts.append(right ? QStringLiteral("správně") : QStringLiteral("špatně"));
    parts.append(QStringLiteral("%1 → %2").arg(signedPoints(m_final->Change(team)), czech.toString(Game->Score(team))));
    return parts.join(QStringLiteral(" · "));
}

void TTIFoHlavni::refreshFinalPage()
{
    if (!IFinale || !m_final)
        return;
    QList<TFinalRow> rows;
    if (!m_final->Revealing()) {
        IFinale->SetTitle(QStringLiteral("Sázky"));
        for (int team = 0; team < m_final->Teams(); ++team)
            rows.append({Teams.at(team).Name, Teams.at(team).Colour, Teams.at(team).TextColour,
                         m_final->Wagers().Wagered(team) ? QStringLiteral("vsadil ✓") : QStringLiteral("čeká na sázku…"),
                         true});
        IFinale->SetNote(QStringLiteral("Každý tým vsadí 0 až své body, na telefonu nebo u moderátora. Až vsadí "
                                        "všechny, otevře se finále; ? sázky uzavře."));
    } else {
        IFinale->SetTitle(QStringLiteral("Finále"));
        const QList<int> order = m_final->RevealOrder();
        for (int i = 0; i < order.size(); ++i) {
            const int team = order.at(i);
            const bool shown = i < m_final->Revealed();
            rows.append({Teams.at(team).Name, Teams.at(team).Colour, Teams.at(team).TextColour,
                         shown ? finalistText(team) : QString(), shown});
        }
        IFinale->SetNote(m_final->AllRevealed() ? QStringLiteral("? ukáže pořadí.")
                                                : QStringLiteral("? ukáže další tým."));
    }
    IFinale->SetRows(rows);
}

void TTIFoHlavni::finalChanged()
{
    if (!m_final || !Game)
        return;
    if (isFinalCube() && m_answers)
        for (int team = 0; team < m_final->Teams(); ++team)
            m_finalAnswers[team] = m_answers->AnswerOf(team);
    TFinalRecord record;
    record.Cube = m_finalCube;
    record.Scores = m_final->Scores();
    const TWagers &wagers = m_final->Wagers();
    for (int team = 0; team < m_final->Teams(); ++team) {
        record.Wagers.append(wagers.Missing().contains(team) ? std::nullopt : wagers.AmountOf(team));
        record.Right.append(m_final->Right(team));
    }
    record.WagersClosed = wagers.Closed();
    record.Missing = wagers.Missing();
    record.Answers = m_finalAnswers;
    record.Revealing = m_final->Revealing();
    record.Revealed = m_final->Revealed();
    if (Game->Final() != record) {
        Game->SetFinal(record);
        saveGame();
    }
    // A theme's verdicts are ticks in the teams' boxes, not what they were.
    if (isFinalCube() && CurrentPage() == TShowPage::Theme) {
        for (int team = 0; team < ScoreBoxes.size(); ++team)
            ScoreBoxes.at(team)->SetAnswered(m_final->Right(team).has_value() && !m_final->Revealing());
    }
    m_model->FinalChanged();
}

void TTIFoHlavni::forgetFinal()
{
    m_model->SetFinalRound(nullptr);
    m_final.reset();
    m_finalCube = {};
    m_finalAnswers.clear();
    if (CurrentPage() == TShowPage::Final)
        ShowPage(TShowPage::Topics);
}
