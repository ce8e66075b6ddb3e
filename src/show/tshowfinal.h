// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "teamsetup.h"
#include "tfinalround.h"
#include "tgame.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TAnswerRound;
class TTFinalPage;
class TTPanel;

// The final round of a quiz of teams: its wagers, each team's answer and
// verdict, the reveal from the lowest score up, and the page that shows the
// wagers and then the reveal. What it holds becomes the game's record and
// comes back from it; the window opens the final's cube and turns the pages.
class TShowFinal : public QObject
{
    Q_OBJECT

public:
    // The page is drawn on the panel, which the window has put in its page book.
    TShowFinal(TTPanel *page, QObject *parent);
    ~TShowFinal() override;

    TTPanel *IPanFinale = nullptr;
    TTFinalPage *IFinale = nullptr;

    // The final of the cube begun: as the saved record left it when that is
    // of this cube and as many teams, else from the scores now.
    void Begin(const TCubeKey &cube, const QList<qint64> &scores, const std::optional<TFinalRecord> &saved);
    void Forget();
    // None before the final's topic is chosen.
    TFinalRound *Round() { return m_round.get(); }
    const TFinalRound *Round() const { return m_round.get(); }
    const TCubeKey &Cube() const { return m_cube; }
    bool IsCube(const TCubeKey &cube) const { return m_round && !cube.Topic.isEmpty() && cube == m_cube; }

    // The final question's answers, kept while its page is not shown.
    const QList<std::optional<int>> &Answers() const { return m_answers; }
    void KeepAnswers(const TAnswerRound &answers);
    // The question revealed: each team right when it chose the right answer.
    void AnswersRevealed(const TAnswerRound &answers, int right);
    TFinalRecord Record() const;

    // The page as the round stands: each team's wager taken or awaited, or
    // the reveal so far with each team's answer (by the question's markers;
    // none on a theme), verdict, change and score.
    void Refresh(const QList<TTeamSetup> &teams, const std::function<qint64(int team)> &score,
                 const std::optional<QStringList> &markers);

private:
    QString finalistText(int team, qint64 score, const std::optional<QStringList> &markers) const;

    std::unique_ptr<TFinalRound> m_round;
    TCubeKey m_cube;
    QList<std::optional<int>> m_answers;
};
