// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "tgraphiccontrol.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <utility>

// One team's line of the standings.
struct TStandingsBar {
    QString Name;
    qint64 Score = 0;
    // Equal scores share a place.
    int Place = 1;
    bool Leader = false;
    TColor Colour = clSilver;
    TColor TextColour = clBlack;

    friend bool operator==(const TStandingsBar &, const TStandingsBar &) = default;
};

// The standings as a picture: a team a row, in the order given, each a bar in
// the team's colour whose length is in proportion to its score from a zero
// line (a negative score reaching left of it; a score of 0, a small square of
// the colour instead), with its place, name and score
// written on it in the team's text colour, or beside it when the bar is too
// short to hold them. The leader's line starts with a star and its bar is
// framed. Every line has one font, as large as the rows and the longest line
// let it be; a name that would not fit even so is shortened with "…".
class TTStandings : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTStandings(TWinControl *parent);

    const QList<TStandingsBar> &Bars() const { return m_bars; }
    void SetBars(const QList<TStandingsBar> &bars);

    // The line of a team as written on its bar: "★ 1. Zelení: 200".
    QString Line(int row) const;
    // Every line, one under another.
    QString Text() const;

    // The geometry at the control's size: the zero line's x, a row's band, its
    // bar (empty for a score of 0), where its line is written, and the font.
    int ZeroX() const;
    QRect RowRect(int row) const;
    QRect BarRect(int row) const;
    // A square of the team's colour at the zero line for a row without a bar,
    // so a new game's standings show whose line is whose; empty beside a bar.
    QRect SwatchRect(int row) const;
    QRect LineRect(int row) const;
    QFont LineFont() const;
    // Whether the row's line is written on its bar (in the team's text colour).
    bool LineOnBar(int row) const;

protected:
    void Paint(TCanvas &canvas) override;

private:
    // A row's line as it fits the room beside the zero line (shortened if it
    // must be), where it is written, and whether that is on its bar.
    struct TLine {
        QString Text;
        QRect Rect;
        bool OnBar = false;
    };

    void updateStandings();
    TLine lineLayout(int row, const QFont &font) const;
    // The lowest score and the highest, 0 among them.
    std::pair<qint64, qint64> scoreSpan() const;
    int lineRoom() const;
    int gap() const;

    QList<TStandingsBar> m_bars;
};
