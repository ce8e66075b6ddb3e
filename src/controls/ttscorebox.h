// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tevents.h"
#include "tgraphiccontrol.h"

// A team's box in the score strip: its name above its score (beside it in a
// wide box), in its colours, each text as large as the box lets it be. A frame of the text's colour marks
// the team that holds the opened cube; a white frame round the box, the team
// that buzzed first; a tick in the corner, a team that has answered (what it
// chose is not shown). A left click is Click(); a right click runs OnRightClick.
class TTScoreBox : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTScoreBox(TWinControl *parent);

    QString TeamName() const { return m_name; }
    void SetTeamName(const QString &name);
    void SetColours(TColor colour, TColor textColour);
    TColor TextColour() const { return m_textColour; }
    qint64 Score() const { return m_score; }
    void SetScore(qint64 score);
    bool Holding() const { return m_holding; }
    void SetHolding(bool holding);
    // The white frame's width in pixels: kept free round every box of a game
    // with buzzers, so the texts keep their size when the frame comes.
    int BuzzFrame() const { return m_buzzFrame; }
    void SetBuzzFrame(int width);
    bool Buzzed() const { return m_buzzed; }
    void SetBuzzed(bool buzzed);
    bool Answered() const { return m_answered; }
    void SetAnswered(bool answered);
    // Where the tick of a team that has answered goes.
    QRect TickRect() const;

    // The score as shown: grouped in threes, as Czech writes numbers.
    QString ScoreText() const;
    // The fitted fonts, for the box's current size.
    QFont NameFont() const;
    QFont ScoreFont() const;
    // The text's areas inside the frame: the name's above the score's, or left of it.
    QRect NameRect() const;
    QRect ScoreRect() const;

    TNotifyEvent OnRightClick;

protected:
    void Paint(TCanvas &canvas) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateBox();
    int frameWidth() const;
    QRect innerRect() const;
    bool wide() const;

    QString m_name;
    TColor m_textColour = 0;
    qint64 m_score = 0;
    bool m_holding = false;
    int m_buzzFrame = 0;
    bool m_buzzed = false;
    bool m_answered = false;
    bool m_rightPressed = false;
};

// The largest pixel size of the font at which the text, on one line, fits the room.
QFont FitFontToRoom(QFont font, const QString &text, const QSize &room);
