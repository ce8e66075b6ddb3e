// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttfinalpage.h"

#include "tcanvas.h"
#include "ttscorebox.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The page's height in units: the title two, each row one and a fifth, the note one.
constexpr double TitleUnits = 2.0;
constexpr double RowUnits = 1.2;
constexpr double NoteUnits = 1.0;
// Rows are laid out for at least this many teams, so few teams do not get huge rows.
constexpr int FewestRows = 5;
// The name's box takes this share of a row's width.
constexpr double NameShare = 0.38;

} // namespace

TTFinalPage::TTFinalPage(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
}

void TTFinalPage::SetTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    updatePage();
}

void TTFinalPage::SetRows(const QList<TFinalRow> &rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    updatePage();
}

void TTFinalPage::SetNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    updatePage();
}

void TTFinalPage::updatePage()
{
    Invalidate();
}

int TTFinalPage::margin() const
{
    return std::max(2, std::min(Width(), Height()) / 40);
}

int TTFinalPage::rowPitch() const
{
    // With up to five teams the page is 2 + 5 * 1.2 + 1 = 9 units high. A height of 400 with a
    // margin of 10 then gives 380 / 9, cut to 42 pixels.
    const double units = TitleUnits + RowUnits * std::max<qsizetype>(m_rows.size(), FewestRows) + NoteUnits;
    return int((Height() - 2 * margin()) / units);
}

QRect TTFinalPage::TitleRect() const
{
    const int m = margin();
    return {m, m, Width() - 2 * m, int(rowPitch() * TitleUnits * 0.8)};
}

QRect TTFinalPage::RowRect(int row) const
{
    const int m = margin();
    const int pitch = rowPitch();
    // Each top is worked out from the row's number, so rounding does not add up down the page. At
    // a pitch of 42, rows 0 and 1 start 84 and 134 below the margin; being 42 high, they leave a
    // gap of 8.
    const int top = m + int(pitch * (TitleUnits + RowUnits * row));
    return {m, top, Width() - 2 * m, pitch};
}

QRect TTFinalPage::NameRect(int row) const
{
    const QRect band = RowRect(row);
    return {band.left(), band.top(), int(band.width() * NameShare), band.height()};
}

QRect TTFinalPage::TextRect(int row) const
{
    const QRect band = RowRect(row);
    const QRect name = NameRect(row);
    const int gap = band.height() / 3;
    // Both right() values are last columns inside their rectangles, so their difference less the
    // gap ends the text exactly at the row's edge. With the name ending at 199, the row at 599 and
    // a gap of 14, the text starts at 214 and is 386 wide.
    return {name.right() + 1 + gap, band.top(), band.right() - name.right() - gap, band.height()};
}

QRect TTFinalPage::NoteRect() const
{
    // The index is one past the last row place, which RowRect accepts because it only calculates.
    // The note therefore stays put until there are more than five teams.
    const QRect last = RowRect(int(std::max<qsizetype>(m_rows.size(), FewestRows)));
    return {last.left(), last.top() + rowPitch() / 5, last.width(), int(rowPitch() * NoteUnits)};
}

QFont TTFinalPage::TitleFont() const
{
    return FitFontToRoom(Font().ToQFont(), m_title.isEmpty() ? QStringLiteral(" ") : m_title, TitleRect().size());
}

QFont TTFinalPage::RowFont() const
{
    // One font for every row: the one the tightest text allows.
    QFont font = Font().ToQFont();
    int pixels = std::max(1, rowPitch() * 3 / 5);
    // Rows not yet shown are measured too, so revealing one does not change the size of the text
    // already on the page.
    for (int row = 0; row < m_rows.size(); ++row) {
        // Half a pitch is taken off because Paint insets the name by a quarter on each side; the
        // two must change together.
        const int nameRoom = NameRect(row).width() - rowPitch() / 2;
        for (const auto &[text, room] : {std::pair{m_rows.at(row).Name, nameRoom},
                                         std::pair{m_rows.at(row).Text, TextRect(row).width()}}) {
            pixels = std::min(pixels, FitFontToRoom(font, text.isEmpty() ? QStringLiteral(" ") : text,
                                                    QSize(std::max(1, room), rowPitch() * 3 / 5))
                                          .pixelSize());
        }
    }
    font.setPixelSize(std::max(1, pixels));
    return font;
}

void TTFinalPage::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    // No frame: the page's own colour round it. Content: title, rows, note.
    painter->setPen(ColorToQColor(Font().Color()));
    painter->setFont(TitleFont());
    painter->drawText(TitleRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    const QFont rowFont = RowFont();
    painter->setFont(rowFont);
    for (int row = 0; row < m_rows.size(); ++row) {
        const TFinalRow &line = m_rows.at(row);
        // A hidden row is just skipped: positions come from the row's number, so the rows below it
        // do not move up.
        if (!line.Shown)
            continue;
        const QRect name = NameRect(row).adjusted(0, 2, 0, -2);
        // The whole box is filled in the text's colour and then, a little smaller, in the team's
        // colour, which leaves a thin border.
        painter->fillRect(name, ColorToQColor(line.TextColour));
        const int edge = std::max(1, name.height() / 20);
        painter->fillRect(name.adjusted(edge, edge, -edge, -edge), ColorToQColor(line.Colour));
        painter->setPen(ColorToQColor(line.TextColour));
        painter->drawText(name.adjusted(rowPitch() / 4, 0, -rowPitch() / 4, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.Name);
        // Back to the page's own colour after the team's; the next drawing, the note included,
        // relies on it.
        painter->setPen(ColorToQColor(Font().Color()));
        painter->drawText(TextRect(row), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.Text);
    }
    QFont noteFont = rowFont;
    noteFont.setBold(false);
    // The note follows the rows' size at three quarters, so 25 pixels give 18. It wraps within its
    // box and is not fitted to it.
    noteFont.setPixelSize(std::max(1, rowFont.pixelSize() * 3 / 4));
    painter->setFont(noteFont);
    painter->drawText(NoteRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_note);
}
