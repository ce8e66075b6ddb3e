// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tscorestrip.h"

#include "ttpanel.h"
#include "ttscorebox.h"

#include <algorithm>

// Makes a box for each team and keeps the boxes in the teams' order, so a box's index is the team
// number in both signals and in the functions the Show methods call. The strip stores no scores or
// states; callers hand them in afresh. Boxes are placed by layOutBoxes, run from LayOut and
// whenever the panel is resized.
TScoreStrip::TScoreStrip(TTPanel *footer, const QList<TTeamSetup> &teams, QObject *parent)
    : QObject(parent)
{
    IPanSkore = TTPanel::Plain(footer, QStringLiteral("IPanSkore"));
    IPanSkore->SetParentColor(true);
    IPanSkore->OnResize = [this](QObject *) { layOutBoxes(); };
    for (int i = 0; i < teams.size(); ++i) {
        auto *box = new TTScoreBox(IPanSkore);
        box->SetName(QStringLiteral("IBoxTym%1").arg(i + 1));
        box->SetTeamName(teams.at(i).Name);
        box->SetColours(teams.at(i).Colour, teams.at(i).TextColour);
        box->OnClick = [this, i](QObject *) { emit awardAsked(i); };
        box->OnRightClick = [this, i](QObject *) { emit penaltyAsked(i); };
        ScoreBoxes.append(box);
    }
}

void TScoreStrip::LayOut(const QRect &room, int gap)
{
    m_gap = gap;
    // A room narrower than nothing becomes an empty strip instead of a negative width.
    IPanSkore->SetBounds(room.left(), room.top(), std::max(0, room.width()), room.height());
    IPanSkore->SetAnchors(akLeft | akTop | akRight | akBottom);
    // Called outright because a new gap alone need not resize the panel.
    layOutBoxes();
}

void TScoreStrip::layOutBoxes()
{
    const int count = int(ScoreBoxes.size());
    if (count == 0)
        return;
    // The gaps are taken off before dividing, and the remainder stays free at the right: 1000
    // pixels, three boxes and a gap of 10 give (1000 - 20) / 3 = 326, with boxes at 0, 336 and
    // 672.
    const int width = std::max(0, (IPanSkore->Width() - (count - 1) * m_gap) / count);
    for (int i = 0; i < count; ++i)
        ScoreBoxes.at(i)->SetBounds(i * (width + m_gap), 0, width, IPanSkore->Height());
}

void TScoreStrip::ShowScores(const std::function<qint64(int team)> &score, int holder)
{
    for (int i = 0; i < ScoreBoxes.size(); ++i) {
        ScoreBoxes.at(i)->SetScore(score(i));
        // A holder that is no team's index, such as -1, clears the mark from every box.
        ScoreBoxes.at(i)->SetHolding(i == holder);
    }
}

void TScoreStrip::ShowAnswered(const std::function<bool(int team)> &answered)
{
    for (int i = 0; i < ScoreBoxes.size(); ++i)
        ScoreBoxes.at(i)->SetAnswered(answered(i));
}

void TScoreStrip::ShowBuzzed(std::optional<int> winner, int frameWidth)
{
    for (int i = 0; i < ScoreBoxes.size(); ++i) {
        ScoreBoxes.at(i)->SetBuzzFrame(frameWidth);
        // An empty winner equals no index, so all boxes lose the buzzed mark.
        ScoreBoxes.at(i)->SetBuzzed(winner == i);
    }
}

void TScoreStrip::Repaint()
{
    IPanSkore->Repaint();
}
