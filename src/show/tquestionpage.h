// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "textfit.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class TTBevel;
class TTLabel;
class TTPanel;

// The question's page: the cube's number and the answers' markers in a
// column on the left, the question and its answers in the texts' column. It
// is filled from a cube's line, its fonts fitted to the page, and on the
// reveal the wrong answers are greyed and the right one blinks.
class TQuestionPage : public QObject
{
    Q_OBJECT

public:
    // The colours of the page.
    static constexpr TColor AnswerColor = 0x00FFFF;
    static constexpr TColor RevealedWrongColor = 0x999999;
    static constexpr TColor BlinkYellow = 0x00FFFF;
    static constexpr TColor BlinkOrange = 0x0099FF;
    static constexpr TColor MarkerFallbackColor = 0xC0C0C0;

    // The columns are made on the page's panel.
    explicit TQuestionPage(TTPanel *page, QObject *parent);

    TTPanel *IPanOtazkaHlavni = nullptr;
    TTPanel *IPanOtazkaCislo = nullptr;
    TTLabel *ILblOtazkaCislo = nullptr;
    TTLabel *ILblA = nullptr;
    TTLabel *ILblB = nullptr;
    TTLabel *ILblC = nullptr;
    TTLabel *ILblD = nullptr;
    TTPanel *IPanOtazkaTexty = nullptr;
    TTLabel *ILblOtazkaText = nullptr;
    TTBevel *IBvlOtazkaMezera = nullptr;
    TTLabel *ILblOdpovedA = nullptr;
    TTLabel *ILblOdpovedB = nullptr;
    TTLabel *ILblOdpovedC = nullptr;
    TTLabel *ILblOdpovedD = nullptr;
    TDControlArray MarkerLabels;
    TDControlArray AnswerLabels;
    // The right answer's row, -1 when no marker is the right one.
    int CorrectAnswerIndex = 0;

    TTLabel *Marker(int index) const;
    TTLabel *Answer(int index) const;

    // Column widths and lines at the show's scale.
    void SetSizes(int numberColumnWidth, int columnBorder, int gapLineHeight);
    // The cube's question with the topic's markers (at most four rows) in
    // their colours; the right answer is the one whose marker it names. The
    // rows shown.
    int Fill(int cube, const QString &question, const std::optional<QStringList> &markers,
             const std::optional<QStringList> &colours, const std::function<QString(int row)> &answerText,
             const QString &correct);
    // The fonts made to fit the texts' column: the question's and the answers'
    // sizes first, then shrunk together until the column holds them and the
    // count below them (none: no count); resizeColumn runs between, as the
    // column's width is what the answers wrap in.
    void Fit(int questionSize, int answerSize, int answerGap, TTLabel *count, const std::function<void()> &resizeColumn);
    // "?" the first time: every answer but the right one greyed.
    void RevealWrong();
    // The right answer's next colour of its blink, which the "?" button takes
    // too; none when no answer is right.
    std::optional<TColor> Blink();
};
