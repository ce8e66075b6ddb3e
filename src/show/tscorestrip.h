// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "teamsetup.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

class TTPanel;
class TTScoreBox;

// Playing as teams: a box a team in the footer with its name and score,
// marked while it holds the open cube, has answered, or buzzed first. A click
// on a box asks for the cube's points to the team, a right click for a penalty.
class TScoreStrip : public QObject
{
    Q_OBJECT

public:
    TScoreStrip(TTPanel *footer, const QList<TTeamSetup> &teams, QObject *parent);

    TTPanel *IPanSkore = nullptr;
    QList<TTScoreBox *> ScoreBoxes;

    // The strip in the footer's room, following the footer's width; the
    // boxes share it equally, gap pixels apart.
    void LayOut(const QRect &room, int gap);
    void ShowScores(const std::function<qint64(int team)> &score, int holder);
    // Which teams the boxes tick as having answered.
    void ShowAnswered(const std::function<bool(int team)> &answered);
    // The first buzzer's box framed, the frame this wide; none: no box is.
    void ShowBuzzed(std::optional<int> winner, int frameWidth);
    // Painted now, not with the next frame.
    void Repaint();

signals:
    void awardAsked(int team);
    void penaltyAsked(int team);

private:
    void layOutBoxes();

    int m_gap = 0;
};
