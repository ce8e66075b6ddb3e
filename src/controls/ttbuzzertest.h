// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "tgraphiccontrol.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// One team's row of the buzzer test.
struct TBuzzerTestRow {
    QString Name;
    TColor Colour = clSilver;
    TColor TextColour = clBlack;
    // Its buzzers, "klávesa Q, ovladač 1, tlačítko 3", or empty.
    QString Buzzers;
    // Any of its buzzers held down.
    bool Lit = false;
    // The row whose buzzer is being set.
    bool Selected = false;

    friend bool operator==(const TBuzzerTestRow &, const TBuzzerTestRow &) = default;
};

// The buzzer test as a picture: under its title, a row a team, its name in a box of its
// colours, its buzzers, and a lamp lit while one of them is held; under the
// rows a line for the host (what to press, or why a key was refused), and the
// order of the last test presses. The selected row is framed. Every text has
// one font, fitted to the rows. A click on a row runs OnRowClick with it.
class TTBuzzerTest : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTBuzzerTest(TWinControl *parent);

    const QList<TBuzzerTestRow> &Rows() const { return m_rows; }
    void SetRows(const QList<TBuzzerTestRow> &rows);
    QString Message() const { return m_message; }
    void SetMessage(const QString &message);
    const QStringList &Order() const { return m_order; }
    void SetOrder(const QStringList &order);

    // The geometry at the control's size.
    QRect TitleRect() const;
    QRect RowRect(int row) const;
    QRect NameRect(int row) const;
    QRect LampRect(int row) const;
    QRect MessageRect() const;
    QRect OrderRect() const;
    QFont TextFont() const;

    std::function<void(int)> OnRowClick;

    // The lamp's colours, lit and dark.
    static constexpr TColor LampLit = 0x00E0FF;
    static constexpr TColor LampDark = 0x404040;

protected:
    void Paint(TCanvas &canvas) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateTest();
    int pitch() const;
    int margin() const;

    QList<TBuzzerTestRow> m_rows;
    QString m_message;
    QStringList m_order;
};
