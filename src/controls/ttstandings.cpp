// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttstandings.h"

#include "tcanvas.h"
#include "ttscorebox.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

// A row's bar takes this share of the row's height; the rest parts the rows.
constexpr double BarShare = 0.8;
// The line's font takes at most this share of the bar's height.
constexpr double FontShare = 0.7;
// Below this share of the bar's height a font is too small to read from the
// room: the name is shortened instead.
constexpr double SmallestFontShare = 0.4;
// However few the teams, a row is at most this share of the control's height.
constexpr int FewestRows = 4;

} // namespace

TTStandings::TTStandings(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
    SetColor(clSilver);
}

void TTStandings::SetBars(const QList<TStandingsBar> &bars)
{
    if (bars == m_bars)
        return;
    m_bars = bars;
    updateStandings();
}

void TTStandings::updateStandings()
{
    Invalidate();
}

QString TTStandings::Line(int row) const
{
    static const QLocale czech(QLocale::Czech);
    const TStandingsBar &bar = m_bars.at(row);
    return QStringLiteral("%1%2. %3: %4")
        .arg(bar.Leader ? QStringLiteral("★ ") : QString())
        .arg(bar.Place)
        .arg(bar.Name, czech.toString(bar.Score));
}

QString TTStandings::Text() const
{
    QStringList lines;
    for (int row = 0; row < m_bars.size(); ++row)
        lines.append(Line(row));
    return lines.join(u'\n');
}

int TTStandings::gap() const
{
    return std::max(2, Height() / 80);
}

QRect TTStandings::RowRect(int row) const
{
    const int rows = int(m_bars.size());
    if (rows == 0)
        return QRect();
    const int pitch = Height() / std::max(rows, FewestRows);
    const int top = (Height() - pitch * rows) / 2;
    return QRect(0, top + row * pitch, Width(), pitch);
}

std::pair<qint64, qint64> TTStandings::scoreSpan() const
{
    qint64 least = 0;
    qint64 most = 0;
    for (const TStandingsBar &bar : m_bars) {
        least = std::min(least, bar.Score);
        most = std::max(most, bar.Score);
    }
    return {least, most};
}

int TTStandings::lineRoom() const
{
    // The room right of the zero line (or left of it, if wider) holds the longest line.
    return std::max(Width() - gap() - ZeroX(), ZeroX() - gap()) - 2 * gap();
}

int TTStandings::ZeroX() const
{
    const auto [least, most] = scoreSpan();
    const int inner = Width() - 2 * gap();
    // The negative scores take the share of the width their size asks.
    return gap() + (least == 0 ? 0 : int(double(-least) / double(most - least) * inner));
}

QRect TTStandings::BarRect(int row) const
{
    const QRect band = RowRect(row);
    const int height = int(band.height() * BarShare);
    const int top = band.top() + (band.height() - height) / 2;
    const auto [least, most] = scoreSpan();
    const qint64 score = m_bars.at(row).Score;
    if (score == 0 || most == least)
        return QRect(ZeroX(), top, 0, height);
    const int inner = Width() - 2 * gap();
    const int length = std::max(1, int(std::llround(double(std::abs(score)) / double(most - least) * inner)));
    return score > 0 ? QRect(ZeroX(), top, length, height) : QRect(ZeroX() - length, top, length, height);
}

QRect TTStandings::SwatchRect(int row) const
{
    const QRect bar = BarRect(row);
    if (bar.width() > 0)
        return QRect();
    return QRect(ZeroX() + 1, bar.top(), bar.height() / 2, bar.height());
}

QFont TTStandings::LineFont() const
{
    QFont font = Font().ToQFont();
    if (m_bars.isEmpty())
        return font;
    const int barHeight = BarRect(0).height();
    const int room = lineRoom();
    QString longest;
    for (int row = 0; row < m_bars.size(); ++row) {
        if (Line(row).size() > longest.size())
            longest = Line(row);
    }
    font = FitFontToRoom(font, longest, QSize(std::max(1, room), std::max(1, int(barHeight * FontShare))));
    font.setPixelSize(std::max(font.pixelSize(), std::max(1, int(barHeight * SmallestFontShare))));
    return font;
}

TTStandings::TLine TTStandings::lineLayout(int row, const QFont &font) const
{
    const QFontMetrics metrics(font);
    QString text = Line(row);
    const int room = lineRoom();
    if (metrics.horizontalAdvance(text) > room) {
        // The name gives way; the place and the score stay whole.
        const QString &name = m_bars.at(row).Name;
        const QString withoutName = QString(text).replace(name, QString());
        text.replace(name, metrics.elidedText(name, Qt::ElideRight, std::max(0, room - metrics.horizontalAdvance(withoutName))));
    }
    const QRect bar = BarRect(row);
    const int width = metrics.horizontalAdvance(text);
    if (width + 2 * gap() <= bar.width())
        return {text, QRect(bar.left() + gap(), bar.top(), width, bar.height()), true};
    if (m_bars.at(row).Score < 0)
        return {text, QRect(ZeroX() + gap(), bar.top(), width, bar.height()), false};
    // Past the end of a short bar (or of a swatch); over a long one's end when there is no room past it.
    const QRect swatch = SwatchRect(row);
    const int past = (swatch.isEmpty() ? bar.right() : swatch.right()) + 1 + gap();
    const int left = past + width <= Width() - gap() ? past : bar.left() + gap();
    return {text, QRect(left, bar.top(), width, bar.height()), false};
}

bool TTStandings::LineOnBar(int row) const
{
    return lineLayout(row, LineFont()).OnBar;
}

QRect TTStandings::LineRect(int row) const
{
    return lineLayout(row, LineFont()).Rect;
}

void TTStandings::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    painter->fillRect(rect(), ColorToQColor(Color()));
    if (m_bars.isEmpty())
        return;
    // Frame: the leader's bar, a band of its text colour round it.
    const int frame = std::max(2, BarRect(0).height() / 16);
    for (int row = 0; row < m_bars.size(); ++row) {
        const TStandingsBar &bar = m_bars.at(row);
        const QRect rect = BarRect(row);
        const QRect swatch = SwatchRect(row);
        const QRect coloured = swatch.isEmpty() ? rect : swatch;
        if (bar.Leader && !coloured.isEmpty())
            painter->fillRect(coloured.adjusted(-frame, -frame, frame, frame), ColorToQColor(bar.TextColour));
        painter->fillRect(coloured, ColorToQColor(bar.Colour));
    }
    // Content: the zero line, then each line on its bar or beside it.
    const QRect first = RowRect(0);
    const QRect last = RowRect(int(m_bars.size()) - 1);
    painter->fillRect(QRect(ZeroX() - 1, first.top(), 2, last.bottom() - first.top() + 1), Qt::black);
    const QFont font = LineFont();
    painter->setFont(font);
    for (int row = 0; row < m_bars.size(); ++row) {
        // On the bar in the team's text colour, off it in black: a line over a bar's end reads in both.
        const QRect bar = BarRect(row);
        const TLine line = lineLayout(row, font);
        painter->save();
        painter->setClipRect(bar);
        painter->setPen(ColorToQColor(m_bars.at(row).TextColour));
        painter->drawText(line.Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.Text);
        painter->setClipRegion(QRegion(line.Rect).subtracted(bar));
        painter->setPen(Qt::black);
        painter->drawText(line.Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.Text);
        painter->restore();
    }
}
