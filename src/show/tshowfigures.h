// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QObject>

struct TGameReport;
class TTLabel;
class TTPanel;
class TTStandings;

// The game's figures as the room sees them, on a page of their own (V, or "?"
// after the final's standings): each team's right answers as bars in its
// colours, the fastest first press, and the hardest question with its right
// answer.
class TShowFigures : public QObject
{
    Q_OBJECT

public:
    TShowFigures(TTPanel *page, QObject *parent);

    void Fill(const TGameReport &report);
    // The texts' fonts at the show's scale, fitted to the page.
    void Fit(double scale);

    TTLabel *ILblNadpis = nullptr;
    TTStandings *IPravne = nullptr;
    TTLabel *ILblRychlost = nullptr;
    TTLabel *ILblNejtezsi = nullptr;

private:
    TTPanel *m_page = nullptr;
};
