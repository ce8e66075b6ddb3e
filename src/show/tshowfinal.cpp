// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tshowfinal.h"

#include "tanswerround.h"
#include "ttfinalpage.h"
#include "ttpanel.h"

#include <QLocale>

namespace {

// A wager won as "+300", lost as "−300"; a wager of 0 neither.
QString signedPoints(qint64 change)
{
    // The sign is written by hand and the digits come from the absolute value, so the locale
    // cannot add a sign of its own.
    static const QLocale czech(QLocale::Czech);
    if (change == 0)
        return QStringLiteral("0");
    return (change < 0 ? QStringLiteral("−") : QStringLiteral("+")) + czech.toString(change < 0 ? -change : change);
}

} // namespace

TShowFinal::TShowFinal(TTPanel *page, QObject *parent)
    : QObject(parent)
    , IPanFinale(page)
{
    IFinale = new TTFinalPage(IPanFinale);
    IFinale->SetName(QStringLiteral("IFinale"));
    IFinale->SetAlign(alClient);
}

TShowFinal::~TShowFinal() = default;

// A saved final is resumed only if it belongs to the same cube and has as many scores as there are
// now. It then goes on from the saved scores, not those passed in, as the wagers were made against
// them. Otherwise the round starts fresh with no answers.
void TShowFinal::Begin(const TCubeKey &cube, const QList<qint64> &scores, const std::optional<TFinalRecord> &saved)
{
    m_cube = cube;
    const bool resumed = saved && saved->Cube == cube && saved->Scores.size() == scores.size();
    m_round = std::make_unique<TFinalRound>(resumed ? saved->Scores : scores);
    m_answers = QList<std::optional<int>>(scores.size());
    if (resumed) {
        m_round->Wagers().Restore(saved->Wagers, saved->WagersClosed, saved->Missing);
        m_round->Restore(saved->Right, saved->Revealing, saved->Revealed);
        m_answers = saved->Answers;
    }
}

// Without a round, Record gives an empty record, and Refresh and AnswersRevealed do nothing.
void TShowFinal::Forget()
{
    m_round.reset();
    m_cube = {};
    m_answers.clear();
}

void TShowFinal::KeepAnswers(const TAnswerRound &answers)
{
    // The list has the length Begin gave it, so after Forget nothing is copied.
    for (int team = 0; team < m_answers.size(); ++team)
        m_answers[team] = answers.AnswerOf(team);
}

// A negative right answer marks every team wrong, and so does an answer that is missing or
// different for its own team.
void TShowFinal::AnswersRevealed(const TAnswerRound &answers, int right)
{
    for (int team = 0; m_round && team < m_round->Teams(); ++team)
        m_round->SetRight(team, right >= 0 && answers.AnswerOf(team) == right);
}

TFinalRecord TShowFinal::Record() const
{
    TFinalRecord record;
    if (!m_round)
        return record;
    record.Cube = m_cube;
    record.Scores = m_round->Scores();
    const TWagers &wagers = m_round->Wagers();
    for (int team = 0; team < m_round->Teams(); ++team) {
        // A team listed as missing is saved without a wager, whatever amount the round holds for
        // it. The list itself is saved too, and Begin hands both back together.
        record.Wagers.append(wagers.Missing().contains(team) ? std::nullopt : wagers.AmountOf(team));
        record.Right.append(m_round->Right(team));
    }
    record.WagersClosed = wagers.Closed();
    record.Missing = wagers.Missing();
    record.Answers = m_answers;
    record.Revealing = m_round->Revealing();
    record.Revealed = m_round->Revealed();
    return record;
}

// Needs a round; Refresh checks for one before calling. With markers, a row reads like "B ·
// správně · +300 → 900", the last number being the score passed in.
QString TShowFinal::finalistText(int team, qint64 score, const std::optional<QStringList> &markers) const
{
    static const QLocale czech(QLocale::Czech);
    QStringList parts;
    if (markers) {
        // Gives no answer, instead of failing, for a team beyond the end of the list, which may
        // come from a saved record.
        const std::optional<int> answer = m_answers.value(team);
        // An answer past the topic's markers falls back to its letter: with two markers, answer 2
        // is shown as "C".
        parts.append(!answer ? QStringLiteral("bez odpovědi")
                             : *answer < markers->size() ? markers->at(*answer)
                                                         : QString(QChar(u'A' + *answer)));
    }
    // A team not yet judged counts as wrong here.
    parts.append(m_round->Right(team).value_or(false) ? QStringLiteral("správně") : QStringLiteral("špatně"));
    parts.append(QStringLiteral("%1 → %2").arg(signedPoints(m_round->Change(team)), czech.toString(score)));
    return parts.join(QStringLiteral(" · "));
}

// Rebuilds all rows from the round each time, so it can be called after any change. The teams must
// be in the round's order and at least as many, as they are looked up by its team numbers.
void TShowFinal::Refresh(const QList<TTeamSetup> &teams, const std::function<qint64(int team)> &score,
                         const std::optional<QStringList> &markers)
{
    if (!m_round)
        return;
    QList<TFinalRow> rows;
    if (!m_round->Revealing()) {
        IFinale->SetTitle(QStringLiteral("Sázky"));
        for (int team = 0; team < m_round->Teams(); ++team)
            rows.append({teams.at(team).Name, teams.at(team).Colour, teams.at(team).TextColour,
                         m_round->Wagers().Wagered(team) ? QStringLiteral("vsadil ✓") : QStringLiteral("čeká na sázku…"),
                         true});
        IFinale->SetNote(QStringLiteral("Každý tým vsadí 0 až své body, na telefonu nebo u moderátora. Až vsadí "
                                        "všechny, otevře se finále; ? sázky uzavře."));
    } else {
        IFinale->SetTitle(QStringLiteral("Finále"));
        const QList<int> order = m_round->RevealOrder();
        for (int i = 0; i < order.size(); ++i) {
            const int team = order.at(i);
            // Counts positions in the reveal order, not team numbers: with 2 revealed of 4, the
            // first two rows of that order carry their text and the others stay empty.
            const bool shown = i < m_round->Revealed();
            rows.append({teams.at(team).Name, teams.at(team).Colour, teams.at(team).TextColour,
                         shown ? finalistText(team, score(team), markers) : QString(), shown});
        }
        IFinale->SetNote(m_round->AllRevealed() ? QStringLiteral("? ukáže pořadí.")
                                                : QStringLiteral("? ukáže další tým."));
    }
    IFinale->SetRows(rows);
}
