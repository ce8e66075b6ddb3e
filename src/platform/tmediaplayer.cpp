// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tmediaplayer.h"

#include "drawframe.h"
#include "tapplication.h"
#include "tcanvas.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <bit>

namespace {

// Loads one sound recording through the sound backend, plays it, and draws and serves the bar of
// buttons that controls it. Open checks the file and the backend before it stores the recording;
// playing, stopping, winding back and the position queries then work on that recording until
// Close. Mouse presses are matched against the same rectangles that painting uses, and a completed
// click calls the same public methods as outside callers do. m_generation ties Close to an Open
// that is still waiting, while m_place, m_playing and m_notifyPending record where playback stands
// and whether its end is still to be reported.
QString openError(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Záznam „%1“ nelze otevřít: %2.").arg(fileName, reason);
}

// The picture of a button, drawn into the square of side s at the origin.
QPainterPath glyphPath(TMPBtnType button, qreal s)
{
    QPainterPath path;
    auto triangle = [&path](qreal x0, qreal y0, qreal x1, qreal y1, qreal x2, qreal y2) {
        path.moveTo(x0, y0);
        path.lineTo(x1, y1);
        path.lineTo(x2, y2);
        path.closeSubpath();
    };
    // The glyph fills the middle half of the square: for s = 20 it runs from a = 5 to b = 15. m =
    // 10 serves both as the centre and as the width or height of that area.
    const qreal a = s * 0.25;
    const qreal b = s * 0.75;
    const qreal m = s * 0.5;
    switch (button) {
    case btPlay: triangle(a, a, b, m, a, b); break;
    case btPause:
        path.addRect(QRectF(a, a, s * 0.18, m));
        path.addRect(QRectF(b - s * 0.18, a, s * 0.18, m));
        break;
    case btStop: path.addRect(QRectF(a, a, m, m)); break;
    case btNext:
        triangle(a, a, b - s * 0.1, m, a, b);
        path.addRect(QRectF(b - s * 0.1, a, s * 0.1, m));
        break;
    case btPrev:
        path.addRect(QRectF(a, a, s * 0.1, m));
        triangle(b, a, a + s * 0.1, m, b, b);
        break;
    case btStep:
        triangle(a, a, m, m, a, b);
        triangle(m, a, b, m, m, b);
        break;
    case btBack:
        triangle(m, a, a, m, m, b);
        triangle(b, a, m, m, b, b);
        break;
    case btRecord: path.addEllipse(QRectF(a, a, m, m)); break;
    case btEject:
        triangle(a, s * 0.55, m, a, b, s * 0.55);
        path.addRect(QRectF(a, s * 0.62, m, s * 0.12));
        break;
    }
    return path;
}

QColor glyphColor(TMPBtnType button)
{
    switch (button) {
    case btPlay: return QColor(0, 128, 0);
    case btRecord: return QColor(192, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

TMediaPlayer::TMediaPlayer(TWinControl *parent)
    : TWinControl(parent)
{
    SetControlStyle(ControlStyle() | csOpaque);
    SetBounds(0, 0, 253, 30);
}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::SetVisibleButtons(TButtonSet buttons)
{
    if (m_visibleButtons == buttons)
        return;
    m_visibleButtons = buttons;
    Invalidate();
}

void TMediaPlayer::SetEnabledButtons(TButtonSet buttons)
{
    if (m_enabledButtons == buttons)
        return;
    m_enabledButtons = buttons;
    Invalidate();
}

namespace {

constexpr qint64 MaxRecordingBytes = 2048LL * 1024 * 1024;

} // namespace

void TMediaPlayer::Open()
{
    // Closing comes before the checks, so a failed Open leaves nothing open. It also moves
    // m_generation on, which calls off an earlier Open that is still waiting.
    Close();
    if (m_fileName.isEmpty())
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("záznam nemá jméno")));
    const QFileInfo file(m_fileName);
    if (!file.exists())
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("soubor neexistuje")));
    if (!file.isFile() || !file.isReadable())
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("soubor nelze číst")));
    // An hour of CD sound takes 635 MB; a larger file is no story's recording.
    if (file.size() > MaxRecordingBytes)
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("soubor je příliš velký (nejvýš 2 GB)")));

    PrepareBackend();
    TSoundBackend *backend = SoundBackend();
    if (!backend)
        throw EMCIDeviceError(openError(m_fileName, SoundBackendProblem()));
    // Qt's player writes into nothing, and crashes, when there is no device to play on.
    if (!backend->HasOutput())
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("počítač nemá žádné zvukové zařízení")));

    TSoundBackend::LoadResult result = TSoundBackend::LoadResult::NotAudio;
    // Taken after this call's own Close, so a different value after the load can only come from a
    // later Close or Open.
    const quint64 generation = m_generation;
    std::unique_ptr<TSoundRecording> recording = backend->Load(file.absoluteFilePath(), OpenTimeoutMs, result);
    // The wait handles input: a Close, or another Open, while it lasted has
    // called this one off, and what it loaded is not wanted any more.
    if (generation != m_generation)
        Abort();
    QString reason;
    if (result == TSoundBackend::LoadResult::NotAudio)
        reason = QStringLiteral("není to zvukový záznam, nebo je poškozený");
    else if (result == TSoundBackend::LoadResult::TimedOut)
        reason = QStringLiteral("nenačetl se do %1 s").arg(OpenTimeoutMs / 1000);
    else if (!recording || recording->Duration() <= 0)
        reason = QStringLiteral("záznam je prázdný");
    if (!reason.isEmpty())
        throw EMCIDeviceError(openError(m_fileName, reason));
    // The recording is stored only once every check has passed, so m_open is never true without
    // one.
    m_recording = std::move(recording);
    m_recording->OnEnd = [this] {
        // Qt also reports the end again when a finished recording is wound back.
        if (m_playing) {
            // Cleared before playbackEnded, because OnNotify may start the next playback and its
            // m_playing must not be overwritten.
            m_playing = false;
            // With the place at the full length, the next Play sees Position() >= Length() and
            // rewinds if AutoRewind is set.
            m_place = m_recording->Duration();
            playbackEnded();
        }
    };
    m_open = true;
}

void TMediaPlayer::PrepareBackend()
{
    static bool prepared = false;
    if (prepared)
        return;
    // Set before the work, so a nested call returns at once. The flag is shared by all players,
    // and the warm-up is not tried again if there was no backend or output the first time.
    prepared = true;
    TSoundBackend *backend = SoundBackend();
    if (backend && backend->HasOutput())
        backend->WarmUp();
}

void TMediaPlayer::Close()
{
    ++m_generation;
    m_open = false;
    // Cleared before the recording is destroyed, so an end reported meanwhile is ignored by the
    // OnEnd handler.
    m_playing = false;
    m_place.reset();
    // A pending notification is dropped here, not delivered: closing does not call OnNotify.
    m_notifyPending = false;
    m_recording.reset();
}

bool TMediaPlayer::IsOpen() const
{
    return m_open;
}

void TMediaPlayer::Play()
{
    if (!m_open)
        throw EMCIDeviceError(openError(m_fileName, QStringLiteral("záznam není otevřený")));
    if (m_autoRewind && Position() >= Length())
        Rewind();
    // The wish to notify is fixed for this playback here; a SetNotify made later affects only the
    // next Play. It must be set before the recording starts, as playbackEnded tests it.
    m_notifyPending = m_notify;
    // The remembered place, including the 0 that Rewind has just left, gives way to the
    // recording's own position.
    m_place.reset();
    m_playing = true;
    m_recording->Play();
}

void TMediaPlayer::Stop()
{
    if (!m_open)
        return;
    // A stopped device keeps its place; rewinding is a command of its own.
    m_place = m_recording->Position();
    // Cleared before the pause, so an end reported during it does not count as a second end of the
    // same playback.
    m_playing = false;
    m_recording->Pause();
    playbackEnded();
}

void TMediaPlayer::Rewind()
{
    if (!m_open)
        return;
    // Remembered for a device that is not playing; during playback Position passes over it and
    // asks the recording. Winding back neither starts nor stops playback.
    m_place = 0;
    m_recording->SetPosition(0);
}

qint64 TMediaPlayer::Position() const
{
    if (!m_open)
        return 0;
    // Qt reports a new place only once playback moves; a stopped device stands
    // where it was stopped, wound to or ran out.
    if (m_place && m_recording->PlaybackState() != TSoundRecording::State::Playing)
        return *m_place;
    return m_recording->Position();
}

qint64 TMediaPlayer::Length() const
{
    return m_open ? m_recording->Duration() : 0;
}

// Stop only pauses the recording, so Paused is reported as mpStopped. mpOpen stands for a loaded
// recording whose playback state is Stopped.
TMPModes TMediaPlayer::Mode() const
{
    if (!m_open)
        return mpNotReady;
    switch (m_recording->PlaybackState()) {
    case TSoundRecording::State::Playing: return mpPlaying;
    case TSoundRecording::State::Paused: return mpStopped;
    case TSoundRecording::State::Stopped: break;
    }
    return m_recording->IsLoaded() ? mpOpen : mpStopped;
}

void TMediaPlayer::playbackEnded()
{
    if (!m_notifyPending)
        return;
    // Cleared before the call, so that a Play made inside OnNotify can arm its own notification
    // and keep it.
    m_notifyPending = false;
    if (OnNotify)
        Application()->Guard([this] { OnNotify(this); });
}

QRect TMediaPlayer::ButtonRect(TMPBtnType button) const
{
    if (!(m_visibleButtons & MPButton(button)))
        return {};
    // The button asked for is visible, so count is at least 1 and the division below holds. The
    // last button takes the remainder: 253 pixels for nine buttons give 28 each, and the ninth
    // starts at 224 and is 29 wide.
    const int count = std::popcount(m_visibleButtons & AllMPButtons);
    int index = 0;
    // The index is the number of visible buttons with a lower value, so hidden ones leave no gap.
    for (int b = 0; b < button; ++b)
        index += (m_visibleButtons & (1u << b)) ? 1 : 0;
    const int width = Width() / count;
    const int left = index * width;
    return QRect(left, 0, index == count - 1 ? Width() - left : width, Height());
}

// A hidden button has an empty rectangle, which contains no point, so it can't be hit.
int TMediaPlayer::ButtonAt(QPoint pos) const
{
    for (int b = btPlay; b <= btEject; ++b) {
        if (ButtonRect(TMPBtnType(b)).contains(pos))
            return b;
    }
    return -1;
}

void TMediaPlayer::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    for (int b = btPlay; b <= btEject; ++b) {
        const auto button = TMPBtnType(b);
        const QRect bounds = ButtonRect(button);
        if (bounds.isEmpty())
            continue;
        const bool enabled = Enabled() && (m_enabledButtons & MPButton(button));
        // QRect's right() is left + width - 1, so 1 is added to get the full width back: a button
        // 28 wide at 0 has right() = 27.
        TRect face{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
        DrawFrameControl(canvas, face, DFC_BUTTON,
                         DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (m_pressed == b ? DFCS_PUSHED : 0u)
                             | (enabled ? 0u : DFCS_INACTIVE));
        if (!painter)
            continue;
        // Measured from face after the frame is drawn, so the glyph is centred in what the frame
        // call leaves of it.
        const qreal side = std::min(face.Width(), face.Height());
        // The picture of a pressed button moves one pixel right and down along with its face.
        const QPointF origin(face.Left + (face.Width() - side) / 2.0 + (m_pressed == b ? 1 : 0),
                             face.Top + (face.Height() - side) / 2.0 + (m_pressed == b ? 1 : 0));
        const QPainterPath path = glyphPath(button, side).translated(origin);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (enabled) {
            painter->fillPath(path, glyphColor(button));
        } else {
            // Greyed as the desktop greys a disabled picture: a highlight below.
            painter->fillPath(path.translated(1, 1), ColorToQColor(clBtnHighlight));
            painter->fillPath(path, ColorToQColor(clBtnShadow));
        }
        painter->restore();
    }
}

void TMediaPlayer::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const int b = ButtonAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || b < 0 || !Enabled() || !(m_enabledButtons & MPButton(TMPBtnType(b))))
        return;
    // A press only marks the button; the action waits for the release.
    m_pressed = b;
    Repaint();
}

void TMediaPlayer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int pressed = m_pressed;
    // Reset before the repaint, so the button is drawn raised again, and before the click, whose
    // handlers may run for long.
    m_pressed = -1;
    if (pressed < 0)
        return;
    Repaint();
    // Releasing the mouse away from the pressed button cancels the click.
    if (ButtonAt(event->position().toPoint()) == pressed)
        Application()->Guard([this, pressed] { click(TMPBtnType(pressed)); });
}

// Play copies the Notify setting, so SetNotify has to come first. Buttons without a case do
// nothing here but still reach OnPostClick; an exception from Play skips it.
void TMediaPlayer::click(TMPBtnType button)
{
    switch (button) {
    case btPlay: SetNotify(true); Play(); break;
    case btStop: SetNotify(true); Stop(); break;
    case btPause: Stop(); break;
    case btPrev: Rewind(); break;
    default: break;
    }
    if (OnPostClick)
        OnPostClick(this, button);
}
