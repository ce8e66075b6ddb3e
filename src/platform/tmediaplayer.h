// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "exceptions.h"
#include "tsoundbackend.h"
#include "twincontrol.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The buttons of the media player's bar, left to right.
enum TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
using TButtonSet = unsigned;
constexpr TButtonSet MPButton(TMPBtnType button) { return 1u << button; }
constexpr TButtonSet AllMPButtons = 0x1FF;

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// A recording the media device cannot open or play; the text names the file
// and the reason.
class EMCIDeviceError : public Exception
{
public:
    using Exception::Exception;
};

// Plays a sound recording through the desktop's sound server and shows the
// classic bar of media buttons, only the visible ones, in the order of
// TMPBtnType; a click on an enabled one carries out its action, then OnPostClick.
// Open waits until the recording is loaded or has failed, so it behaves as a
// synchronous device; a failure raises EMCIDeviceError. The wait handles input,
// and a Close (or another Open) during it calls the open off: it ends in a
// silent abort, with nothing open. Play with Notify set calls OnNotify once
// that playback has ended, by its end or by Stop.
class TMediaPlayer : public TWinControl
{
    Q_OBJECT

public:
    explicit TMediaPlayer(TWinControl *parent);
    ~TMediaPlayer() override;

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &fileName) { m_fileName = fileName; }
    TButtonSet VisibleButtons() const { return m_visibleButtons; }
    void SetVisibleButtons(TButtonSet buttons);
    TButtonSet EnabledButtons() const { return m_enabledButtons; }
    void SetEnabledButtons(TButtonSet buttons);
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }
    bool AutoRewind() const { return m_autoRewind; }
    void SetAutoRewind(bool autoRewind) { m_autoRewind = autoRewind; }
    // Whether the next command reports its end through OnNotify.
    bool Notify() const { return m_notify; }
    void SetNotify(bool notify) { m_notify = notify; }

    // Closes a recording still open first. Throws EMCIDeviceError.
    void Open();
    void Close();
    bool IsOpen() const;
    void Play();
    void Stop();
    // Back to the start of the recording.
    void Rewind();
    // In milliseconds.
    qint64 Position() const;
    qint64 Length() const;
    TMPModes Mode() const;

    // Loads the sound backend ahead of the first Open, which would otherwise
    // take its time (over a second on a plain desktop); cheap when done.
    static void PrepareBackend();

    // Longest wait of Open for the recording to load.
    static constexpr int OpenTimeoutMs = 5000;

    std::function<void(QObject *sender, TMPBtnType button)> OnPostClick;
    TNotifyEvent OnNotify;

    // The button at a point of the control, or -1.
    int ButtonAt(QPoint pos) const;
    // The place of a visible button; empty for a hidden one.
    QRect ButtonRect(TMPBtnType button) const;

protected:
    void Paint(TCanvas &canvas) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void click(TMPBtnType button);
    void playbackEnded();

    std::unique_ptr<TSoundRecording> m_recording;
    QString m_fileName;
    TButtonSet m_visibleButtons = AllMPButtons;
    TButtonSet m_enabledButtons = AllMPButtons;
    bool m_autoEnable = true;
    bool m_autoRewind = true;
    bool m_notify = false;
    bool m_notifyPending = false;
    bool m_open = false;
    // Counts the closes, so that an open can tell one happened while it waited.
    quint64 m_generation = 0;
    std::optional<qint64> m_place;
    bool m_playing = false;
    int m_pressed = -1;
};
