// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The question page (page 2) and its justification (page 5): filled from the
// cube's data line, fitted by shrinking the fonts, revealed by the answer button.
#include "tifohlavni.h"

#include "showscale.h"
#include "teveryoneanswers.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"
#include "valuelist.h"

TTLabel *TTIFoHlavni::marker(int index) const
{
    return qobject_cast<TTLabel *>(MarkerLabels.at(index));
}

TTLabel *TTIFoHlavni::answer(int index) const
{
    return qobject_cast<TTLabel *>(AnswerLabels.at(index));
}

void TTIFoHlavni::FillQuestion(const QString &topic, int cube)
{
    TTDynPole record(false);
    record.Fields = cubeFields(topic, cube);
    auto field = [&record](const QString &name) {
        return record.ValueByName(TDValue(name), QString(), false).trimmed();
    };

    ILblOtazkaCislo->SetCaption(QStringLiteral("%1.").arg(cube));
    ILblOtazkaText->SetCaption(field(QStringLiteral("OTAZKA_TEXT")));
    const ValueList markers = SplitText(
        Settings->ReadString(topic, QStringLiteral("ODPOVEDI_ZNACENI"), QStringLiteral("A;B;C;D")), QStringLiteral(";"), true);
    const ValueList colours = SplitText(Settings->ReadString(topic, QStringLiteral("ODPOVEDI_BARVY"),
                                                             QStringLiteral("$000000;$000000;$000000;$000000")),
                                        QStringLiteral(";"), true);
    const QString correct = record.ValueByNameUpper(TDValue(QStringLiteral("ODPOVED_SPRAVNA")), QString(), false).trimmed();

    CorrectAnswerIndex = -1;
    // The page has four rows; markers beyond them are left out.
    const int shown = markers ? int(std::min<qsizetype>(markers->size(), 4)) : 0;
    for (int i = 0; i < shown; ++i) {
        const QString m = markers->at(i);
        TTLabel *markerLabel = marker(i);
        markerLabel->SetCaption(m);
        const std::optional<int> colour = colours && i < colours->size() ? SettingToInteger(colours->at(i)) : std::nullopt;
        markerLabel->SetColor(colour.value_or(MarkerFallbackColor));
        markerLabel->SetVisible(true);
        markerLabel->SetAutoSize(false);

        TTLabel *answerLabel = answer(i);
        answerLabel->SetCaption(field(QStringLiteral("ODPOVED_%1").arg(i)));
        answerLabel->Font().SetColor(AnswerColor);
        answerLabel->SetVisible(true);
        answerLabel->SetAutoSize(false);
        if (correct == m)
            CorrectAnswerIndex = i;
    }
    ILblOtazkaZduvodneni->SetCaption(field(QStringLiteral("OTAZKA_ZDUVODNENI")));
    m_pictures->Open(TShowPage::Question, {topic, cube}, pictureName(topic, cube, QStringLiteral("OBRAZEK")));
    m_pictures->Open(TShowPage::Justification, {topic, cube}, pictureName(topic, cube, QStringLiteral("ZDUVODNENI_OBRAZEK")));
    IBtnOdpoved->Font().SetColor(clBlack);
    for (int i = shown; i < 4; ++i) {
        marker(i)->SetVisible(false);
        answer(i)->SetVisible(false);
    }
    openAnswers(shown);
    FitQuestion();
    m_answerTimer->Silent = Silent;
    m_answerTimer->Start(AnswerSeconds(Settings->ReadString(topic, QStringLiteral("CAS_ODPOVEDI"), QString())));
}

void TTIFoHlavni::FitQuestion()
{
    if (!Settings)
        return;
    layOutPicture(TShowPage::Question);
    const int questionSize = fontSizeSetting(QStringLiteral("OTAZKA_VELIKOST"), 26);
    const int answerSize = fontSizeSetting(QStringLiteral("ODPOVEDI_VELIKOST"), 24);
    ILblOtazkaCislo->Font().SetSize(questionSize);
    ILblOtazkaText->Font().SetSize(questionSize);
    for (int i = 0; i < 4; ++i) {
        for (TTLabel *label : {marker(i), answer(i)}) {
            label->Font().SetSize(answerSize);
            label->SetAlign(alTop);
            label->SetAutoSize(true);
        }
    }

    sizeAnswerColumn(answerSize);
    QList<TControl *> column{ILblOtazkaText, IBvlOtazkaMezera, ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD};
    if (TTLabel *count = m_everyone->ILblOdpovedelo; count->Visible()) {
        count->SetAutoSize(true);
        column.append(count);
    }
    const QList<TTLabel *> shrinking{ILblOtazkaText, ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD,
                                     ILblOtazkaCislo, ILblA, ILblB, ILblC, ILblD};
    const int answerGap = Scaled(DesignedAnswerGap);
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
    for (int i = 0; i < 4; ++i) {
        answer(i)->SetHeight(MeasureTextHeight(answer(i), nullptr, answerGap));
        TTLabel *markerLabel = marker(i);
        markerLabel->SetAutoSize(false);
        markerLabel->SetAlign(alNone);
        markerLabel->SetTop(answer(i)->Top());
        // Sized before the shrinking, the box is made one line of its shrunk font.
        markerLabel->SetHeight(MeasureTextHeight(markerLabel));
    }
    m_everyone->Place({ILblA, ILblB, ILblC, ILblD}, {ILblOdpovedA, ILblOdpovedB, ILblOdpovedC, ILblOdpovedD},
                      Scaled(Designed::PageBorder));
}

void TTIFoHlavni::FitJustification()
{
    if (!Settings)
        return;
    layOutPicture(TShowPage::Justification);
    ILblOtazkaZduvodneni->Font().SetSize(fontSizeSetting(QStringLiteral("ZDUVODNENI_VELIKOST"), 24));
    FitFonts([this] { return MeasureTextHeight(ILblOtazkaZduvodneni); },
             [this] { return ILblOtazkaZduvodneni->ClientHeight(); }, {ILblOtazkaZduvodneni});
    ILblOtazkaZduvodneni->Invalidate();
}

void TTIFoHlavni::RevealQuestion()
{
    if (!ISTmSpravna->Enabled()) {
        m_answerTimer->Stop();
        revealAnswers();
        for (int i = 0; i < 4; ++i) {
            if (i == CorrectAnswerIndex)
                continue;
            answer(i)->Font().SetColor(RevealedWrongColor);
            answer(i)->Repaint();
        }
        ISTmSpravna->SetEnabled(true);
        return;
    }
    if (isFinalCube()) {
        startFinalReveal();
        return;
    }
    ShowPage(TShowPage::Justification);
    FitJustification();
}

void TTIFoHlavni::ISTmSpravnaTimer(QObject *)
{
    if (CorrectAnswerIndex < 0 || CorrectAnswerIndex >= AnswerLabels.size())
        return;
    TTLabel *correct = answer(CorrectAnswerIndex);
    const TColor colour = correct->Font().Color() == BlinkYellow ? BlinkOrange : BlinkYellow;
    correct->Font().SetColor(colour);
    correct->Repaint();
    IBtnOdpoved->Font().SetColor(colour);
    IBtnOdpoved->Repaint();
}
