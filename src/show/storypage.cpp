// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The story page (page 4): an annotation over a line, and a text that the
// answer button reveals.
#include "tifohlavni.h"

#include "recordingname.h"
#include "textfit.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttpanel.h"

#include <QFileInfo>

void TTIFoHlavni::FillStory(const QString &topic, int cube)
{
    TTDynPole record(false);
    record.Fields = cubeFields(topic, cube);
    auto field = [&record](const QString &name) {
        return record.ValueByName(TDValue(name), QString(), false).trimmed();
    };
    ILblPribehAnotace->SetCaption(field(QStringLiteral("PRIBEH_ANOTACE")));
    ILblPribehText->SetCaption(field(QStringLiteral("PRIBEH_TEXT")));
    // A question's blink may have left "?" yellow or orange.
    IBtnOdpoved->Font().SetColor(clBlack);
    m_pictures->Open(TShowPage::Story, {topic, cube}, pictureName(topic, cube, QStringLiteral("OBRAZEK")));
    const QString pattern = Settings->ReadString(topic, QStringLiteral("MASKA_AUDIO"), QStringLiteral("PRIBEH\\%d.wav"));
    QString reason;
    const std::optional<QString> name = FormatRecordingName(pattern, cube, &reason);
    IIMPHlavni->SetFileName(name ? ResolveRecording(*name, QFileInfo(m_settingsPath).absolutePath()) : QString());
    m_recordingProblem = name ? QString()
                              : QStringLiteral("Klíč MASKA_AUDIO tématu „%1“ má hodnotu „%2“, ze které nelze složit jméno "
                                               "záznamu: %3. Příběh se otevře bez zvuku.")
                                    .arg(topic, pattern, reason);
    // Fitted while shown, so that the text counts; hidden until the reveal.
    ILblPribehText->SetVisible(true);
    FitStory();
    ILblPribehText->SetVisible(false);
}

void TTIFoHlavni::FitStory()
{
    if (!Settings)
        return;
    layOutPicture(TShowPage::Story);
    ILblPribehAnotace->Font().SetSize(fontSizeSetting(QStringLiteral("ANOTACE_VELIKOST"), 26));
    ILblPribehText->Font().SetSize(fontSizeSetting(QStringLiteral("TEXT_VELIKOST"), 24));
    // The annotation is one line: narrower until it fits the width alone.
    FitWidths({ILblPribehAnotace});
    ILblPribehAnotace->SetHeight(MeasureTextHeight(ILblPribehAnotace));

    const QList<TControl *> column{ILblPribehAnotace, IBvlPribehMezera, ILblPribehText};
    FitFonts([&column] { return SumTextHeights(column); },
             [this] { return IPanPribehHlavni->ClientHeight() - 2 * IPanPribehHlavni->BorderWidth(); },
             {ILblPribehText});
    ILblPribehText->SetHeight(MeasureTextHeight(ILblPribehText));
    ILblPribehAnotace->Invalidate();
    ILblPribehText->Invalidate();
}

void TTIFoHlavni::RevealStory()
{
    IBtnOdpoved->SetVisible(false);
    ILblPribehText->SetVisible(true);
    IIMPHlavni->SetVisible(true);
    // Without a recording there is nothing to press: the one message says why.
    auto noRecording = [this] {
        IIMPHlavni->SetEnabledButtons(IIMPHlavni->EnabledButtons() & ~(MPButton(btPlay) | MPButton(btStop)));
    };
    if (!m_recordingProblem.isEmpty()) {
        noRecording();
        throw Exception(m_recordingProblem);
    }
    const bool autorun = Settings->ReadBool(CurrentTopic, QStringLiteral("AUTORUN_AUDIO"), true);
    if (Silent) {
        SetPlayerButtons(autorun);
        return;
    }
    // A recording that cannot be opened is reported; text and player stay shown.
    try {
        IIMPHlavni->Open();
    } catch (const EMCIDeviceError &) {
        noRecording();
        throw;
    }
    // The open waited and handled input meanwhile: a page left by then is not
    // followed by its sound.
    if (CurrentPage() != TShowPage::Story || !IIMPHlavni->Visible()) {
        IIMPHlavni->Close();
        return;
    }
    if (autorun) {
        SetPlayerButtons(true);
        IIMPHlavni->SetNotify(true);
        IIMPHlavni->Play();
    } else {
        SetPlayerButtons(false);
    }
}

void TTIFoHlavni::SetPlayerButtons(bool playing)
{
    const TButtonSet others = IIMPHlavni->EnabledButtons() & ~(MPButton(btPlay) | MPButton(btStop));
    IIMPHlavni->SetEnabledButtons(others | MPButton(playing ? btStop : btPlay));
    publishRecording();
}

void TTIFoHlavni::IIMPHlavniPostClick(QObject *, int button)
{
    if (button == btPlay) {
        SetPlayerButtons(true);
    } else if (button == btStop) {
        IIMPHlavni->Rewind();
        SetPlayerButtons(false);
    }
}

void TTIFoHlavni::IIMPHlavniNotify(QObject *)
{
    if (IIMPHlavni->Position() != IIMPHlavni->Length())
        return;
    IIMPHlavni->Rewind();
    SetPlayerButtons(false);
}
