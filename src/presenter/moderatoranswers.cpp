// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// How the teams answer, on the presenter's screen: the way (H) and, when every
// team answers at once, each team's answer, which the presenter gives for a
// team without phones, changes or clears until the reveal.
#include "tifomoderator.h"

#include "showactions.h"
#include "tanswerround.h"
#include "tshowmodel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the answers panel once, then keeps its grid of buttons in step with the model's answer
// round. A click goes to the model through act, which refreshes the window afterwards;
// refreshAnswers then writes the model's state back over the buttons, so the model alone decides
// what is checked or enabled. The grid is made anew when the number of teams or answers differs
// from what it holds, and otherwise updated in place. The panel and the empty grid must exist
// before the first refresh.
void TTIFoModerator::buildAnswers(QVBoxLayout *column)
{
    IPanOdpovedi = new QWidget(this);
    IPanOdpovedi->setObjectName(QStringLiteral("IPanOdpovedi"));
    auto *layout = new QVBoxLayout(IPanOdpovedi);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *mode = new QHBoxLayout;
    ILblOdpovidaji = textLabel(IPanOdpovedi, QStringLiteral("ILblOdpovidaji"), 13);
    ILblOdpovidaji->setWordWrap(true);
    IBtnOdpovidaji = button(QStringLiteral("Přepnout (H)"), IPanOdpovedi);
    IBtnOdpovidaji->setObjectName(QStringLiteral("IBtnOdpovidaji"));
    IBtnOdpovidaji->setMinimumHeight(40);
    mode->addWidget(ILblOdpovidaji, 1);
    mode->addWidget(IBtnOdpovidaji, 0, Qt::AlignTop);
    layout->addLayout(mode);
    m_answerGrid = new QGridLayout;
    layout->addLayout(m_answerGrid);
    connect(IBtnOdpovidaji, &QPushButton::clicked, this, [this] { act([this] { typeKey(Qt::Key_H); }); });
    column->addWidget(IPanOdpovedi);
}

// Lays out one row per team: the name in column 0, the answers from column 1, the clearing button
// after them. With 4 answers these take columns 1 to 4 and the clearing button column 5. Zero
// teams just empties the grid.
void TTIFoModerator::rebuildAnswerGrid(int teams, int answers)
{
    // Deleting a widget also takes it out of the layout and ends its connections. The three lists
    // hold the same pointers, so they are cleared together before new buttons are added.
    for (QWidget *widget : std::as_const(m_answerWidgets))
        delete widget;
    m_answerWidgets.clear();
    m_answerButtons.clear();
    m_clearButtons.clear();
    for (int team = 0; team < teams; ++team) {
        auto *name = textLabel(IPanOdpovedi, QStringLiteral("ILblOdpovedTymu%1").arg(team + 1), 12, true);
        name->setText(m_model->Teams().at(team).Name);
        m_answerGrid->addWidget(name, team, 0);
        m_answerWidgets.append(name);
        QList<QPushButton *> row;
        for (int answer = 0; answer < answers; ++answer) {
            QPushButton *choice = button(QString(), IPanOdpovedi);
            // A checkable button toggles itself on the click, before the model has agreed to the
            // answer.
            choice->setCheckable(true);
            choice->setMinimumSize(44, 36);
            connect(choice, &QPushButton::clicked, this, [this, team, answer] {
                act([this, team, answer] { m_model->AnswerFor(team, answer); });
                // A click the show refused must not leave the button checked.
                scheduleRefresh();
            });
            m_answerGrid->addWidget(choice, team, answer + 1);
            m_answerWidgets.append(choice);
            row.append(choice);
        }
        m_answerButtons.append(row);
        QPushButton *clear = button(QStringLiteral("Smazat"), IPanOdpovedi);
        clear->setMinimumHeight(36);
        connect(clear, &QPushButton::clicked, this, [this, team] { act([this, team] { m_model->ClearAnswer(team); }); });
        m_answerGrid->addWidget(clear, team, answers + 1);
        m_answerWidgets.append(clear);
        m_clearButtons.append(clear);
    }
}

// Without a game the panel is only hidden; its grid stays until a later refresh compares the
// counts again.
void TTIFoModerator::refreshAnswers()
{
    IPanOdpovedi->setVisible(m_model->Game() != nullptr);
    if (!m_model->Game())
        return;
    const bool everyone = m_model->AnswerMode() == TAnswerMode::Everyone;
    ILblOdpovidaji->setText(everyone ? QStringLiteral("Odpovídají všechny týmy najednou.")
                                     : QStringLiteral("Odpovídá tým, který bzučel první."));
    const TAnswerRound *round = m_model->AnswerRound();
    // Without a round both counts are 0, which removes the rows left from an earlier one.
    const int teams = round ? round->Teams() : 0;
    const int answers = round ? round->Answers() : 0;
    // The first row stands for all, since they are built with the same number of answers. Going
    // from 3 teams with 4 answers to 3 teams with 2 keeps the row count, but 4 differs from 2 and
    // the grid is rebuilt.
    if (m_answerButtons.size() != teams || (teams > 0 && m_answerButtons.constFirst().size() != answers))
        rebuildAnswerGrid(teams, answers);
    for (int team = 0; team < teams; ++team) {
        const std::optional<int> chosen = round->AnswerOf(team);
        for (int answer = 0; answer < answers; ++answer) {
            QPushButton *choice = m_answerButtons.at(team).at(answer);
            const QList<TShownAnswer> &shown = m_model->Content().Answers;
            // An answer the shown content does not list gets a letter by its position: index 2
            // becomes C.
            choice->setText(answer < shown.size() ? shown.at(answer).Marker : QString(QChar(u'A' + answer)));
            // A team that has not answered has an empty optional, which equals no number, so its
            // whole row is unchecked. Setting the state here does not emit clicked and so sends no
            // answer.
            choice->setChecked(chosen == answer);
            choice->setEnabled(!round->Revealed());
        }
        m_clearButtons.at(team)->setEnabled(chosen.has_value() && !round->Revealed());
    }
}
