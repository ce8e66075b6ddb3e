// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The answer timer (CAS_ODPOVEDI): the seconds left for a question, large in
// the header, started as the question opens and stopped by the reveal.
#include "tifohlavni.h"

#include "showscale.h"
#include "tapplication.h"
#include "tcanvas.h"
#include "drawtext.h"
#include "tkeys.h"
#include "ttimage.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"

#include <QElapsedTimer>

namespace {

// The warning's beep: short, and heard over a room.
constexpr unsigned WarningBeep = 0x30;

} // namespace

void TTIFoHlavni::buildAnswerTimer()
{
    ILblCas = new TTLabel(IPanHead);
    ILblCas->SetName(QStringLiteral("ILblCas"));
    ILblCas->Font().SetName(QStringLiteral("Verdana"));
    ILblCas->Font().SetStyle(TFontStyles(fsBold));
    ILblCas->SetAlignment(taCenter);
    ILblCas->SetLayout(tlCenter);
    ILblCas->SetColor(clWhite);
    ILblCas->SetVisible(false);
    // Sized from its first layout on: measuring it while hidden looked up its
    // font, which nothing else on the first frame uses, before that frame.
    ILblCas->SetAutoSize(false);
    ISTmCas = new TTTimer(this);
    ISTmCas->SetEnabled(false);
    // Often enough that a second turns within a frame or two of the clock's.
    ISTmCas->SetInterval(100);
    ISTmCas->SetOnTimer([this](QObject *) { AnswerTimerTick(); });
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    AnswerClock = [clock] { return clock->elapsed(); };
}

int TTIFoHlavni::answerTimerWidth() const
{
    if (!ILblCas->Visible())
        return 0;
    return ILblCas->Width() + 2 * Scaled(Designed::TimerGap);
}

void TTIFoHlavni::layOutAnswerTimer()
{
    ILblCas->SetAutoSize(true);
    ILblCas->Font().SetHeight(-Scaled(Designed::TimerHeight));
    // Wide enough for the longest count, so the topic's name does not move as it runs.
    TCanvas canvas;
    canvas.Font().Assign(ILblCas->Font());
    TRect rect{0, 0, 0, 0};
    DrawText(canvas, QString::number(LongestAnswerTime), rect, DT_CALCRECT);
    const int gap = Scaled(Designed::TimerGap);
    ILblCas->SetBounds(IDImLogo->Left() + IDImLogo->Width() + gap, IDImLogo->Top(), rect.Width(), IDImLogo->Height());
}

void TTIFoHlavni::startAnswerTimer(const QString &topic)
{
    const std::optional<int> seconds = AnswerSeconds(Settings->ReadString(topic, QStringLiteral("CAS_ODPOVEDI"), QString()));
    if (!seconds) {
        clearAnswerTimer();
        return;
    }
    m_countdown.Start(*seconds, AnswerClock());
    m_timeUpSounded = false;
    const bool wasShown = ILblCas->Visible();
    layOutAnswerTimer();
    ILblCas->SetVisible(true);
    ISTmCas->SetEnabled(true);
    if (!wasShown) {
        layOutBuzzMark();
        if (!m_infoText.isEmpty())
            FitInfo();
    }
    AnswerTimerTick();
}

void TTIFoHlavni::stopAnswerTimer()
{
    m_countdown.Stop(AnswerClock());
    ISTmCas->SetEnabled(false);
    AnswerTimerTick();
}

void TTIFoHlavni::clearAnswerTimer()
{
    m_countdown.Clear();
    ISTmCas->SetEnabled(false);
    if (!ILblCas->Visible())
        return;
    ILblCas->SetVisible(false);
    publishTimer();
    layOutBuzzMark();
    if (!m_infoText.isEmpty())
        FitInfo();
}

void TTIFoHlavni::AnswerTimerTick()
{
    if (!m_countdown.IsActive())
        return;
    const int left = m_countdown.Remaining(AnswerClock());
    const TColor colour = left == 0 ? TimerOverColor : left <= TimerWarningSeconds ? TimerWarningColor : TimerColor;
    const QString text = QString::number(left);
    if (ILblCas->Caption() != text || ILblCas->Font().Color() != colour) {
        ILblCas->SetCaption(text);
        ILblCas->Font().SetColor(colour);
        ILblCas->Repaint();
    }
    if (left == 0 && m_countdown.IsRunning()) {
        ISTmCas->SetEnabled(false);
        closeAnswersOnTime();
        if (!m_timeUpSounded && !Silent)
            MessageBeep(WarningBeep);
        m_timeUpSounded = true;
    }
    publishTimer();
}

bool TTIFoHlavni::answerTimerKey(int key, TShiftState shift)
{
    if (key != 'T' || CurrentPage() != TShowPage::Question || !m_countdown.IsActive() || m_countdown.IsStopped())
        return false;
    if (shift.testFlag(ssShift)) {
        m_countdown.Restart(AnswerClock());
        m_timeUpSounded = false;
    } else {
        m_countdown.TogglePause(AnswerClock());
    }
    ISTmCas->SetEnabled(m_countdown.IsRunning());
    AnswerTimerTick();
    return true;
}
