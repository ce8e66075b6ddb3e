// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttanswertally.h"

#include "tcanvas.h"
#include "tcolor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Shows either a row of team boxes or a bar with its percent and vote count. m_share tells which:
// -1 means no bar, and SetTeams and SetShare each wipe what the other set. The rectangles are
// worked out from the current size at each call, and Paint draws with the same functions that
// callers can ask.
TTAnswerTally::TTAnswerTally(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
    Font().SetColor(clWhite);
}

void TTAnswerTally::SetTeams(const QList<TTeamBox> &teams)
{
    // An equal list is not enough to return: while a bar shows, the list is already empty, and
    // setting an empty one must still remove the bar.
    if (teams == m_teams && m_share < 0)
        return;
    m_teams = teams;
    m_share = -1;
    updateTally();
}

void TTAnswerTally::SetShare(int percent, int votes, TColor colour)
{
    // Also keeps a negative percent from being read as no share: -5 becomes 0, and 130 becomes
    // 100.
    percent = std::clamp(percent, 0, 100);
    if (percent == m_share && votes == m_votes && colour == m_barColour && m_teams.isEmpty())
        return;
    m_teams.clear();
    m_share = percent;
    m_votes = votes;
    m_barColour = colour;
    updateTally();
}

void TTAnswerTally::Clear()
{
    if (m_teams.isEmpty() && m_share < 0)
        return;
    m_teams.clear();
    m_share = -1;
    updateTally();
}

void TTAnswerTally::updateTally()
{
    Invalidate();
}

QList<QRect> TTAnswerTally::BoxRects() const
{
    QList<QRect> boxes;
    const int count = int(m_teams.size());
    if (count == 0)
        return boxes;
    // As large as the row lets them be, a fifth of a box apart, all in one row.
    const int side = std::max(1, std::min(Height(), Width() * 5 / (6 * count)));
    // A box with its gap takes 6/5 of side, hence the 6 * count above. Four boxes in 120 by 40 get
    // side 600 / 24 = 25, gap 5 and top 7; they start at 0, 30, 60 and 90 and end at 115.
    const int gap = side / 5;
    const int top = (Height() - side) / 2;
    for (int i = 0; i < count; ++i)
        boxes.append(QRect(i * (side + gap), top, side, side));
    return boxes;
}

int TTAnswerTally::shareTextWidth() const
{
    return QFontMetrics(Font().ToQFont()).horizontalAdvance(QStringLiteral("100 % (999)")) + Height() / 4;
}

QRect TTAnswerTally::BarRect() const
{
    if (m_share < 0)
        return {};
    // Width 200 with 110 kept for the text leaves 90, so a share of 50 gives a bar 45 wide.
    const int room = std::max(0, Width() - shareTextWidth());
    const int height = Height() * 3 / 5;
    return {0, (Height() - height) / 2, room * m_share / 100, height};
}

QRect TTAnswerTally::ShareTextRect() const
{
    if (m_share < 0)
        return {};
    const QRect bar = BarRect();
    // The same quarter of the height that shareTextWidth reserves, so the longest text it measures
    // still fits beside a full bar if the control is wide enough for it.
    const int left = bar.width() + Height() / 4;
    return {left, 0, std::max(0, Width() - left), Height()};
}

QString TTAnswerTally::ShareText() const
{
    return m_share < 0 ? QString() : QStringLiteral("%1\u00a0% (%2)").arg(m_share).arg(m_votes);
}

void TTAnswerTally::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    // No frame and no background of its own: it stands on the page.
    const QList<QRect> boxes = BoxRects();
    for (int i = 0; i < boxes.size(); ++i) {
        const QRect box = boxes.at(i);
        // The face is filled over the whole box, inset by this much, which leaves a border: 3 for
        // a box 40 wide.
        const int edge = std::max(1, box.width() / 12);
        painter->fillRect(box, ColorToQColor(m_teams.at(i).TextColour));
        painter->fillRect(box.adjusted(edge, edge, -edge, -edge), ColorToQColor(m_teams.at(i).Colour));
    }
    if (m_share >= 0) {
        painter->fillRect(BarRect(), ColorToQColor(m_barColour));
        painter->setFont(Font().ToQFont());
        painter->setPen(ColorToQColor(Font().Color()));
        painter->drawText(ShareTextRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, ShareText());
    }
}
