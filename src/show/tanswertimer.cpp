// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tanswertimer.h"

#include "drawtext.h"
#include "showscale.h"
#include "tapplication.h"
#include "tcanvas.h"
#include "tshowmodel.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"

#include <QElapsedTimer>

#include <memory>

namespace {

// The warning's beep: short, and heard over a room.
constexpr unsigned WarningBeep = 0x30;

} // namespace

// Leaves the label hidden and the polling timer off until Start.
TAnswerTimer::TAnswerTimer(TTPanel *head, TTImage *logo, TShowModel *model, QObject *parent)
    : QObject(parent)
    , m_logo(logo)
    , m_model(model)
{
    ILblCas = new TTLabel(head);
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
    ISTmCas->SetOnTimer([this](QObject *) { Tick(); });
    // The lambda shares ownership, so the elapsed timer lives as long as Clock or a copy of it.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    Clock = [clock] { return clock->elapsed(); };
}

// Room for the label and a gap on both sides: at scale 1.5 the gap is 15, so 30 is added.
int TAnswerTimer::Width() const
{
    if (!ILblCas->Visible())
        return 0;
    return ILblCas->Width() + 2 * ScaledSize(Designed::TimerGap, m_scale);
}

void TAnswerTimer::SetScale(double scale)
{
    m_scale = scale;
    if (ILblCas->Visible())
        layOut();
}

void TAnswerTimer::layOut()
{
    ILblCas->SetAutoSize(true);
    ILblCas->Font().SetHeight(-ScaledSize(Designed::TimerHeight, m_scale));
    // Wide enough for the longest count, so the topic's name does not move as it runs.
    TCanvas canvas;
    canvas.Font().Assign(ILblCas->Font());
    TRect rect{0, 0, 0, 0};
    DrawText(canvas, QString::number(LongestAnswerTime), rect, DT_CALCRECT);
    const int gap = ScaledSize(Designed::TimerGap, m_scale);
    // Takes the logo's top and height, so the centred text lines up with the logo.
    ILblCas->SetBounds(m_logo->Left() + m_logo->Width() + gap, m_logo->Top(), rect.Width(), m_logo->Height());
}

void TAnswerTimer::setShown(bool shown)
{
    if (ILblCas->Visible() == shown)
        return;
    // Changed before the signal, so a handler that asks for Width gets the new state.
    ILblCas->SetVisible(shown);
    emit shownChanged();
}

void TAnswerTimer::Start(std::optional<int> seconds)
{
    // Tests for presence, not value: 0 seconds still starts a countdown.
    if (!seconds) {
        Clear();
        return;
    }
    m_countdown.Start(*seconds, Clock());
    m_timeUpSounded = false;
    layOut();
    ISTmCas->SetEnabled(true);
    setShown(true);
    // Shows the first count at once instead of 100 ms later.
    Tick();
}

void TAnswerTimer::Stop()
{
    m_countdown.Stop(Clock());
    ISTmCas->SetEnabled(false);
    Tick();
}

void TAnswerTimer::Clear()
{
    m_countdown.Clear();
    ISTmCas->SetEnabled(false);
    setShown(false);
    // Published here because Tick returns early without an active countdown.
    publish();
}

void TAnswerTimer::Tick()
{
    if (!m_countdown.IsActive())
        return;
    const int left = m_countdown.Remaining(Clock());
    // 11 is still black, 10 turns orange, 0 red.
    const TColor colour = left == 0 ? TimerOverColor : left <= TimerWarningSeconds ? TimerWarningColor : TimerColor;
    const QString text = QString::number(left);
    // Polled ten times a second, but repainted only when the text or colour changes.
    if (ILblCas->Caption() != text || ILblCas->Font().Color() != colour) {
        ILblCas->SetCaption(text);
        ILblCas->Font().SetColor(colour);
        ILblCas->Repaint();
    }
    if (left == 0 && m_countdown.IsRunning()) {
        ISTmCas->SetEnabled(false);
        emit ranOut();
        if (!m_timeUpSounded && !Silent)
            MessageBeep(WarningBeep);
        // Set even when Silent; Start and Shift+T clear it, so each new count may sound once.
        m_timeUpSounded = true;
    }
    publish();
}

bool TAnswerTimer::Key(int key, TShiftState shift)
{
    // False leaves the key to the caller.
    if (key != 'T' || !m_countdown.IsActive() || m_countdown.IsStopped())
        return false;
    if (shift.testFlag(ssShift)) {
        m_countdown.Restart(Clock());
        m_timeUpSounded = false;
    } else {
        m_countdown.TogglePause(Clock());
    }
    // A paused count needs no polling; the Tick after it still publishes the paused state.
    ISTmCas->SetEnabled(m_countdown.IsRunning());
    Tick();
    return true;
}

void TAnswerTimer::publish()
{
    m_model->SetTimer({ILblCas->Visible(), ILblCas->Caption(), qint32(ILblCas->Font().Color()), m_countdown.IsPaused()});
}
