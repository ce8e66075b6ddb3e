// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tquestionpage.h"

#include "pagelabels.h"
#include "ttinistring.h"
#include "showscale.h"
#include "ttbevel.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <algorithm>

// Builds the question page as two columns and carries it through one question at a time. Fill puts
// a cube's texts into up to four rows and records which row is right in CorrectAnswerIndex;
// RevealWrong and Blink then work from that index alone, so they need a Fill before them. Fit
// measures the captions the labels hold at that moment, so it belongs after Fill and has to run
// again when the texts or the page's size change. A marker and its answer share a row index
// throughout.
TQuestionPage::TQuestionPage(TTPanel *page, QObject *parent)
    : QObject(parent)
    , IPanOtazkaHlavni(page)
{
    IPanOtazkaCislo = TTPanel::Plain(IPanOtazkaHlavni, QStringLiteral("IPanOtazkaCislo"));
    IPanOtazkaCislo->SetColor(clSilver);
    IPanOtazkaCislo->SetAlign(alLeft);
    ILblOtazkaCislo = DesignedLabel(IPanOtazkaCislo, QStringLiteral("ILblOtazkaCislo"), -Designed::HeadingFont, taCenter, false);
    ILblOtazkaCislo->SetCaption(QStringLiteral("X."));
    StackOnTop(ILblOtazkaCislo);
    const TColor markerColours[] = {clYellow, clRed, clLime, clAqua};
    QList<TTLabel *> markers;
    for (int i = 0; i < 4; ++i) {
        // The letter serves as both the label's name and its first caption: i = 2 gives "ILblC"
        // showing "C". Fill later replaces the caption with the topic's own marker.
        const QString letter(QChar(u'A' + i));
        TTLabel *m = DesignedLabel(IPanOtazkaCislo, QStringLiteral("ILbl") + letter, -Designed::TextFont, taCenter, false);
        m->SetCaption(letter);
        m->SetColor(markerColours[i]);
        StackOnTop(m);
        markers.append(m);
    }
    ILblA = markers[0];
    ILblB = markers[1];
    ILblC = markers[2];
    ILblD = markers[3];

    IPanOtazkaTexty = TTPanel::Plain(IPanOtazkaHlavni, QStringLiteral("IPanOtazkaTexty"));
    IPanOtazkaTexty->SetParentColor(true);
    IPanOtazkaTexty->SetAlign(alClient);
    ILblOtazkaText = DesignedLabel(IPanOtazkaTexty, QStringLiteral("ILblOtazkaText"), -Designed::HeadingFont, taLeftJustify, true);
    ILblOtazkaText->SetColor(clSilver);
    StackOnTop(ILblOtazkaText);
    IBvlOtazkaMezera = GapLine(IPanOtazkaTexty, QStringLiteral("IBvlOtazkaMezera"));
    QList<TTLabel *> answers;
    for (int i = 0; i < 4; ++i) {
        TTLabel *a = DesignedLabel(IPanOtazkaTexty, QStringLiteral("ILblOdpoved") + QChar(u'A' + i), -Designed::TextFont,
                                   taLeftJustify, true);
        a->SetColor(clSilver);
        StackOnTop(a);
        answers.append(a);
    }
    ILblOdpovedA = answers[0];
    ILblOdpovedB = answers[1];
    ILblOdpovedC = answers[2];
    ILblOdpovedD = answers[3];
    // Both arrays must list the rows in the same order, since one index picks a marker and its
    // answer together. They hold the same labels as the named members, not copies.
    MakeControlArray(MarkerLabels, {ILblA, ILblB, ILblC, ILblD});
    MakeControlArray(AnswerLabels, {ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD});
}

TTLabel *TQuestionPage::Marker(int index) const
{
    // The index must be a row from 0 to 3. The cast gives null for anything but a TTLabel, and
    // callers use the result unchecked, so the arrays may hold labels only.
    return qobject_cast<TTLabel *>(MarkerLabels.at(index));
}

TTLabel *TQuestionPage::Answer(int index) const
{
    return qobject_cast<TTLabel *>(AnswerLabels.at(index));
}

// The texts' column gets no width here because it is aligned to take what the number column
// leaves. Its border counts twice, above and below, when Fit works out the height left for the
// texts.
void TQuestionPage::SetSizes(int numberColumnWidth, int columnBorder, int gapLineHeight)
{
    IPanOtazkaCislo->SetWidth(numberColumnWidth);
    IPanOtazkaCislo->SetBorderWidth(columnBorder);
    IPanOtazkaTexty->SetBorderWidth(columnBorder);
    IBvlOtazkaMezera->SetHeight(gapLineHeight);
}

// Rows are filled from the top and the rest hidden, so a question without markers shows its text
// alone. The function answerText is called just for the rows shown.
int TQuestionPage::Fill(int cube, const QString &question, const std::optional<QStringList> &markers,
                        const std::optional<QStringList> &colours, const std::function<QString(int row)> &answerText,
                        const QString &correct)
{
    ILblOtazkaCislo->SetCaption(QStringLiteral("%1.").arg(cube));
    ILblOtazkaText->SetCaption(question);
    // Cleared first, so that the previous question's right row cannot survive when no marker
    // matches this time.
    CorrectAnswerIndex = -1;
    // The page has four rows; markers beyond them are left out.
    const int shown = markers ? int(std::min<qsizetype>(markers->size(), 4)) : 0;
    for (int i = 0; i < shown; ++i) {
        const QString m = markers->at(i);
        TTLabel *markerLabel = Marker(i);
        markerLabel->SetCaption(m);
        // The fallback colour covers three cases: no colour list, a list shorter than the markers,
        // and an entry that does not read as a number. With four markers and two colours, rows 2
        // and 3 get the fallback.
        const std::optional<int> colour = colours && i < colours->size() ? SettingToInteger(colours->at(i)) : std::nullopt;
        markerLabel->SetColor(colour.value_or(MarkerFallbackColor));
        markerLabel->SetVisible(true);
        markerLabel->SetAutoSize(false);

        TTLabel *answerLabel = Answer(i);
        answerLabel->SetCaption(answerText(i));
        // Undoes the grey or the blinking colour that the previous question's reveal left on this
        // label.
        answerLabel->Font().SetColor(AnswerColor);
        answerLabel->SetVisible(true);
        answerLabel->SetAutoSize(false);
        // The match is exact, letter case included. If two rows carry the same marker the later
        // one wins, and a right marker beyond the fourth row leaves the index at -1.
        if (correct == m)
            CorrectAnswerIndex = i;
    }
    // Hidden rows keep their old captions and colours; they are overwritten when a later question
    // shows them again.
    for (int i = shown; i < 4; ++i) {
        Marker(i)->SetVisible(false);
        Answer(i)->SetVisible(false);
    }
    return shown;
}

// Works in a fixed order: starting sizes, the column's width, the shared shrinking, the left
// column's widths, and last the heights and positions, which depend on the final fonts.
void TQuestionPage::Fit(int questionSize, int answerSize, int answerGap, TTLabel *count,
                        const std::function<void()> &resizeColumn)
{
    ILblOtazkaCislo->Font().SetSize(questionSize);
    ILblOtazkaText->Font().SetSize(questionSize);
    for (int i = 0; i < 4; ++i) {
        // Markers come out of an earlier Fit unaligned and with a fixed height, so alignment and
        // automatic sizing are switched back on before anything is measured.
        for (TTLabel *label : {Marker(i), Answer(i)}) {
            label->Font().SetSize(answerSize);
            label->SetAlign(alTop);
            label->SetAutoSize(true);
        }
    }

    // Must come before the measuring: the texts wrap in the column's width, and a height taken at
    // the old width would be wrong.
    resizeColumn();
    QList<TControl *> column{ILblOtazkaText, IBvlOtazkaMezera, ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD};
    if (count) {
        count->SetAutoSize(true);
        column.append(count);
    }
    // The number and the markers shrink along with the texts although they add nothing to the
    // measured height, so the two columns stay in proportion.
    const QList<TTLabel *> shrinking{ILblOtazkaText, ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD,
                                     ILblOtazkaCislo, ILblA, ILblB, ILblC, ILblD};
    // The room is the panel's inner height without its border at both ends: 600 pixels with a
    // border of 10 leave 580. Both functions measure afresh at each call, so they follow the
    // shrinking fonts.
    FitFonts([&column, answerGap] { return SumTextHeights(column, answerGap); },
             [this] { return IPanOtazkaTexty->ClientHeight() - 2 * IPanOtazkaTexty->BorderWidth(); }, shrinking,
             {ILblOtazkaText, ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD});
    // The narrow left column gives way alone: a three-digit number or a marker
    // such as "Pravda" must not make the question and its answers smaller.
    FitWidths({ILblOtazkaCislo});
    FitWidths({ILblA, ILblB, ILblC, ILblD});

    // The number's font changed without telling the label, so its height is set here.
    ILblOtazkaCislo->SetHeight(MeasureTextHeight(ILblOtazkaCislo));
    ILblOtazkaText->SetHeight(MeasureTextHeight(ILblOtazkaText));
    // Nor does the count's font, set before the fitting, size its label.
    if (count)
        count->SetHeight(MeasureTextHeight(count));
    // Goes from the top down, because an answer's top follows from the heights of the labels above
    // it. The gap is part of the answer's height, not of the marker's.
    for (int i = 0; i < 4; ++i) {
        Answer(i)->SetHeight(MeasureTextHeight(Answer(i), nullptr, answerGap));
        TTLabel *markerLabel = Marker(i);
        markerLabel->SetAutoSize(false);
        // Alignment has to go before the top is set, or the panel would stack the marker again and
        // pull it away from its answer.
        markerLabel->SetAlign(alNone);
        markerLabel->SetTop(Answer(i)->Top());
        // Sized before the shrinking, the box is made one line of its shrunk font.
        markerLabel->SetHeight(MeasureTextHeight(markerLabel));
    }
}

void TQuestionPage::RevealWrong()
{
    // With an index of -1 no row is skipped and all four answers turn grey.
    for (int i = 0; i < 4; ++i) {
        if (i == CorrectAnswerIndex)
            continue;
        Answer(i)->Font().SetColor(RevealedWrongColor);
        Answer(i)->Repaint();
    }
}

std::optional<TColor> TQuestionPage::Blink()
{
    if (CorrectAnswerIndex < 0 || CorrectAnswerIndex >= AnswerLabels.size())
        return std::nullopt;
    TTLabel *correct = Answer(CorrectAnswerIndex);
    // AnswerColor and BlinkYellow have the same value, so the first call after Fill gives orange,
    // the second yellow, and so on in turn. The label's own font colour is the only memory of the
    // blink's phase.
    const TColor colour = correct->Font().Color() == BlinkYellow ? BlinkOrange : BlinkYellow;
    correct->Font().SetColor(colour);
    correct->Repaint();
    return colour;
}
