// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The final on the presenter's screen: each team's wager as the presenter sees
// it and one typed in for a team without phones (checked by the show), the
// wagers closed, and on a theme each team judged right or wrong.
#include "tifomoderator.h"

#include "tfinalround.h"
#include "tshowmodel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// Builds one row of controls per team and then shows, by the phase of the final, the part of it
// that can be used. While wagers are taken, a typed amount goes to the model, and its refusal, if
// there is one, is kept here per team; once they are closed, the theme page offers the judging
// buttons. m_finalRows and m_finalRefusals run in parallel, both indexed by team from 0. The rows
// are made once from the model's teams, so the teams must be known before the window is built.
void TTIFoModerator::buildFinal(QVBoxLayout *column)
{
    IPanFinale = new QWidget(this);
    IPanFinale->setObjectName(QStringLiteral("IPanFinale"));
    auto *layout = new QVBoxLayout(IPanFinale);
    layout->setContentsMargins(0, 0, 0, 0);
    ILblFinale = textLabel(IPanFinale, QStringLiteral("ILblFinale"), 13);
    ILblFinale->setWordWrap(true);
    layout->addWidget(ILblFinale);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    for (int team = 0; team < m_model->Teams().size(); ++team) {
        TFinalControls row;
        auto *name = textLabel(IPanFinale, QStringLiteral("ILblFinaleTym%1").arg(team + 1), 12, true);
        name->setText(m_model->Teams().at(team).Name);
        row.Amount = new QLineEdit(IPanFinale);
        row.Amount->setObjectName(QStringLiteral("IEdtSazka%1").arg(team + 1));
        row.Amount->setMaxLength(20);
        row.Wager = button(QStringLiteral("Vsadit"), IPanFinale);
        row.Right = button(QStringLiteral("Správně (%1)").arg(team + 1), IPanFinale);
        row.Wrong = button(QStringLiteral("Špatně (Shift+%1)").arg(team + 1), IPanFinale);
        row.State = textLabel(IPanFinale, QStringLiteral("ILblSazka%1").arg(team + 1), 12);
        grid->addWidget(name, team, 0);
        grid->addWidget(row.Amount, team, 1);
        grid->addWidget(row.Wager, team, 2);
        grid->addWidget(row.Right, team, 3);
        grid->addWidget(row.Wrong, team, 4);
        grid->addWidget(row.State, team, 5);
        // One handler serves both the button and Enter in the field. It finds its row by team
        // number when it runs, after the row has been appended below.
        auto wager = [this, team] {
            const TFinalControls &controls = m_finalRows.at(team);
            QString refusal;
            act([&] { refusal = m_model->WagerFor(team, controls.Amount->text()); });
            // An empty refusal means the wager was taken, and only then is the field cleared; a
            // refused text stays there to be corrected.
            m_finalRefusals[team] = refusal;
            if (refusal.isEmpty())
                controls.Amount->clear();
            // The refresh inside act ran before the refusal was stored, so the row is drawn once
            // more to show it.
            refreshFinal();
        };
        connect(row.Wager, &QPushButton::clicked, this, wager);
        connect(row.Amount, &QLineEdit::returnPressed, this, wager);
        connect(row.Right, &QPushButton::clicked, this, [this, team] { act([this, team] { m_model->JudgeFinal(team, true); }); });
        connect(row.Wrong, &QPushButton::clicked, this, [this, team] { act([this, team] { m_model->JudgeFinal(team, false); }); });
        m_finalRows.append(row);
        m_finalRefusals.append(QString());
    }
    IBtnUzavritSazky = button(QStringLiteral("Uzavřít sázky (?)"), IPanFinale);
    IBtnUzavritSazky->setObjectName(QStringLiteral("IBtnUzavritSazky"));
    IBtnUzavritSazky->setMinimumHeight(40);
    connect(IBtnUzavritSazky, &QPushButton::clicked, this, [this] { act([this] { m_model->CloseWagers(); }); });
    layout->addWidget(IBtnUzavritSazky);
    column->addWidget(IPanFinale);
}

// Works out the phase from the final and the page, then writes the summary line and each team's
// row.
void TTIFoModerator::refreshFinal()
{
    const TFinalRound *final = m_model->FinalRound();
    const TShowPage page = m_model->Page();
    // The panel is shown on the final's own page and on the question and theme pages, until all
    // teams are revealed.
    const bool shown = final && (page == TShowPage::Final || page == TShowPage::Question || page == TShowPage::Theme) && !final->AllRevealed();
    IPanFinale->setVisible(shown);
    if (!shown)
        return;
    static const QLocale czech(QLocale::Czech);
    const TWagers &wagers = final->Wagers();
    // Wagering lasts until the wagers are shown. Judging comes after it, on the theme page, and
    // ends when the revealing starts, so the two sets of controls are never visible together.
    const bool wagering = !wagers.Shown();
    const bool judging = !wagering && !final->Revealing() && page == TShowPage::Theme;
    int wagered = 0;
    for (int team = 0; team < final->Teams(); ++team)
        wagered += wagers.Wagered(team) ? 1 : 0;
    QStringList missing;
    // value gives an empty name for a team number outside the list, where at would stop the
    // program.
    for (const int team : wagers.Missing())
        missing.append(m_model->Teams().value(team).Name);
    // While wagering, 2 wagers among 3 teams read as "vsadilo 2 z 3"; during the reveal the same
    // form counts the teams revealed.
    QString text = wagering ? QStringLiteral("Finále – sázky: vsadilo %1 z %2.").arg(wagered).arg(final->Teams())
        : final->Revealing() ? QStringLiteral("Finále – odhaleno %1 z %2.").arg(final->Revealed()).arg(final->Teams())
                             : QStringLiteral("Finále – sázky uzavřeny.");
    if (!missing.isEmpty())
        text += QStringLiteral(" Bez sázky, tedy 0: %1.").arg(missing.join(QStringLiteral(", ")));
    ILblFinale->setText(text);
    // Both bounds are needed: the rows come from the teams at building time, the count from the
    // final itself.
    for (int team = 0; team < m_finalRows.size() && team < final->Teams(); ++team) {
        const TFinalControls &row = m_finalRows.at(team);
        const TWagers::TRange range = wagers.RangeOf(team);
        // The allowed range stands in the empty field as a hint: 0 and 500 give "0–500".
        row.Amount->setPlaceholderText(QStringLiteral("%1–%2").arg(czech.toString(range.Low), czech.toString(range.High)));
        for (QWidget *one : {static_cast<QWidget *>(row.Amount), static_cast<QWidget *>(row.Wager)})
            one->setVisible(wagering);
        row.Right->setVisible(judging);
        row.Wrong->setVisible(judging);
        const std::optional<qint64> amount = wagers.AmountOf(team);
        QString state = amount ? QStringLiteral("sázka %1").arg(czech.toString(*amount)) : QStringLiteral("bez sázky");
        // A team not judged yet has no verdict and gets no suffix. One that wagered 300 and was
        // judged right reads "sázka 300, správně".
        if (judging && final->Right(team))
            state += *final->Right(team) ? QStringLiteral(", správně") : QStringLiteral(", špatně");
        // A refusal takes the place of the team's state while wagers are open. It stays stored
        // until the next amount typed for that team, but is no longer shown once they close.
        if (wagering && !m_finalRefusals.value(team).isEmpty())
            state = m_finalRefusals.value(team);
        row.State->setText(state);
    }
    IBtnUzavritSazky->setVisible(wagering);
}
