// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgraphiccontrol.h"

// Beside an answer that every team (or the audience) answered, once it is
// revealed: the boxes of the teams that chose it in their colours, or the
// audience's share as a bar in the marker's colour with its percent and count.
class TTAnswerTally : public TGraphicControl
{
    Q_OBJECT

public:
    struct TTeamBox {
        TColor Colour = 0;
        TColor TextColour = 0;
        friend bool operator==(const TTeamBox &, const TTeamBox &) = default;
    };

    explicit TTAnswerTally(TWinControl *parent);

    QList<TTeamBox> Teams() const { return m_teams; }
    void SetTeams(const QList<TTeamBox> &teams);
    // The audience's share in whole percent, its votes and the bar's colour.
    void SetShare(int percent, int votes, TColor colour);
    // Nothing shown.
    void Clear();
    bool ShowsShare() const { return m_share >= 0; }

    // Where each team's box is drawn, left to right.
    QList<QRect> BoxRects() const;
    QRect BarRect() const;
    QRect ShareTextRect() const;
    // "43 % (7)".
    QString ShareText() const;

protected:
    void Paint(TCanvas &canvas) override;

private:
    void updateTally();
    // The room the longest share text takes, "100 % (999)" in the font.
    int shareTextWidth() const;

    QList<TTeamBox> m_teams;
    int m_share = -1;
    int m_votes = 0;
    TColor m_barColour = 0;
};
