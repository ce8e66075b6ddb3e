// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "tgraphiccontrol.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

// One team's row of the final's page: its name in its colours and what is
// said of it; a row not yet revealed keeps its place and shows nothing.
struct TFinalRow {
    QString Name;
    TColor Colour = clSilver;
    TColor TextColour = clBlack;
    QString Text;
    bool Shown = true;

    friend bool operator==(const TFinalRow &, const TFinalRow &) = default;
};

// The final's page: a title, a row a team and a note under them. On the
// wagers it says who has wagered, never how much; in the reveal each team's
// answer, its wager and its new score, row by row. One font for every row, as
// large as the rows and the longest text let it be.
class TTFinalPage : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTFinalPage(TWinControl *parent);

    QString Title() const { return m_title; }
    void SetTitle(const QString &title);
    const QList<TFinalRow> &Rows() const { return m_rows; }
    void SetRows(const QList<TFinalRow> &rows);
    QString Note() const { return m_note; }
    void SetNote(const QString &note);

    // The geometry at the control's size.
    QRect TitleRect() const;
    QRect RowRect(int row) const;
    // Where a row's name box ends and its text begins.
    QRect NameRect(int row) const;
    QRect TextRect(int row) const;
    QRect NoteRect() const;
    QFont TitleFont() const;
    QFont RowFont() const;

protected:
    void Paint(TCanvas &canvas) override;

private:
    void updatePage();
    int margin() const;
    int rowPitch() const;

    QString m_title;
    QList<TFinalRow> m_rows;
    QString m_note;
};
