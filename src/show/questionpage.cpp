// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The question's page and its justification: filled from the cube's data
// line, fitted by shrinking the fonts, revealed by the answer button.
#include "tifohlavni.h"

#include "showscale.h"
#include "teveryoneanswers.h"
#include "textfit.h"
#include "tquestionpage.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"
#include "valuelist.h"

// Loads a cube's record into the question page and steps it through its reveal. FillQuestion sets
// texts and pictures, opens the answers, fits the page and starts the answer timer last.
// RevealQuestion then works in two presses, with ISTmSpravna's enabled state telling them apart,
// while that timer's ticks blink the answer.
void TTIFoHlavni::FillQuestion(const QString &topic, int cube)
{
    TTDynPole record(false);
    record.Fields = cubeFields(topic, cube);
    auto field = [&record](const QString &name) {
        return record.ValueByName(TDValue(name), QString(), false).trimmed();
    };

    const ValueList markers = SplitText(
        Settings->ReadString(topic, QStringLiteral("ODPOVEDI_ZNACENI"), QStringLiteral("A;B;C;D")), QStringLiteral(";"), true);
    const ValueList colours = SplitText(Settings->ReadString(topic, QStringLiteral("ODPOVEDI_BARVY"),
                                                             QStringLiteral("$000000;$000000;$000000;$000000")),
                                        QStringLiteral(";"), true);
    const QString correct = record.ValueByNameUpper(TDValue(QStringLiteral("ODPOVED_SPRAVNA")), QString(), false).trimmed();
    const int shown = m_question->Fill(cube, field(QStringLiteral("OTAZKA_TEXT")), markers, colours,
                                       [&field](int row) { return field(QStringLiteral("ODPOVED_%1").arg(row)); }, correct);
    ILblOtazkaZduvodneni->SetCaption(field(QStringLiteral("OTAZKA_ZDUVODNENI")));
    m_pictures->Open(TShowPage::Question, {topic, cube}, pictureName(topic, cube, QStringLiteral("OBRAZEK")));
    m_pictures->Open(TShowPage::Justification, {topic, cube}, pictureName(topic, cube, QStringLiteral("ZDUVODNENI_OBRAZEK")));
    IBtnOdpoved->Font().SetColor(clBlack);
    openAnswers(shown);
    FitQuestion();
    m_answerTimer->Silent = Silent;
    m_answerTimer->Start(AnswerSeconds(Settings->ReadString(topic, QStringLiteral("CAS_ODPOVEDI"), QString())));
}

void TTIFoHlavni::FitQuestion()
{
    if (!Settings)
        return;
    // The picture takes its room first, since the texts are fitted to what is left.
    layOutPicture(TShowPage::Question);
    const int questionSize = fontSizeSetting(QStringLiteral("OTAZKA_VELIKOST"), 26);
    const int answerSize = fontSizeSetting(QStringLiteral("ODPOVEDI_VELIKOST"), 24);
    // A hidden count is passed as null, so that no label nobody sees takes part in the fitting.
    TTLabel *count = m_everyone->ILblOdpovedelo->Visible() ? m_everyone->ILblOdpovedelo : nullptr;
    m_question->Fit(questionSize, answerSize, Scaled(DesignedAnswerGap), count,
                    [this, answerSize] { sizeAnswerColumn(answerSize); });
    QList<TTLabel *> markers;
    QList<TTLabel *> answers;
    for (int i = 0; i < 4; ++i) {
        markers.append(m_question->Marker(i));
        answers.append(m_question->Answer(i));
    }
    // Placed after the fitting, which may have changed the rows these marks belong to.
    m_everyone->Place(markers, answers, Scaled(Designed::PageBorder));
}

void TTIFoHlavni::FitJustification()
{
    if (!Settings)
        return;
    layOutPicture(TShowPage::Justification);
    // The configured size is restored on every call, because FitFonts would otherwise start from
    // the size an earlier, longer text had been shrunk to.
    ILblOtazkaZduvodneni->Font().SetSize(fontSizeSetting(QStringLiteral("ZDUVODNENI_VELIKOST"), 24));
    FitFonts([this] { return MeasureTextHeight(ILblOtazkaZduvodneni); },
             [this] { return ILblOtazkaZduvodneni->ClientHeight(); }, {ILblOtazkaZduvodneni});
    ILblOtazkaZduvodneni->Invalidate();
}

void TTIFoHlavni::RevealQuestion()
{
    // On the first press the timer stops and the answers are revealed before the blinking starts;
    // the page stays. The next press finds ISTmSpravna enabled and moves on.
    if (!ISTmSpravna->Enabled()) {
        m_answerTimer->Stop();
        revealAnswers();
        m_question->RevealWrong();
        ISTmSpravna->SetEnabled(true);
        return;
    }
    // In the final the second press goes to the teams' reveal, and the justification page is not
    // shown.
    if (isFinalCube()) {
        startFinalReveal();
        return;
    }
    ShowPage(TShowPage::Justification);
    // Fitted once its page is showing, as the text is measured against the label's current client
    // height.
    FitJustification();
}

void TTIFoHlavni::ISTmSpravnaTimer(QObject *)
{
    // A tick for which Blink returns no colour leaves the button as it is. Otherwise the button
    // takes the same colour and is repainted at once, to keep in step with the answer.
    if (const std::optional<TColor> colour = m_question->Blink()) {
        IBtnOdpoved->Font().SetColor(*colour);
        IBtnOdpoved->Repaint();
    }
}
