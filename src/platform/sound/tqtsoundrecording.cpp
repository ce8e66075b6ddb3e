// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tqtsoundrecording.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

TQtSoundRecording::TQtSoundRecording()
{
    m_player.setAudioOutput(&m_output);
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && OnEnd)
            OnEnd();
    });
}

TSoundBackend::LoadResult TQtSoundRecording::Load(const QString &absolutePath, int timeoutMs)
{
    // Loading runs in the background; a local loop waits for its end, still
    // painting, for a few seconds at most.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With the loop as context, this connection ends when the loop is destroyed on return; later
    // status changes of the longer-lived player cannot reach it.
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia)
            loop.quit();
    });
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    m_player.setSource(QUrl::fromLocalFile(absolutePath));
    // The player may have loaded or failed already within setSource. A quit sent before exec is
    // lost, so entering the loop then would wait out the whole timeout.
    if (m_player.mediaStatus() != QMediaPlayer::LoadedMedia && m_player.error() == QMediaPlayer::NoError) {
        timeout.start(timeoutMs);
        loop.exec();
    }
    // Failure is tested before the status, so a file that cannot be played is reported as
    // NotAudio; what is neither failed nor loaded by now counts as TimedOut.
    if (m_player.error() != QMediaPlayer::NoError || m_player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return TSoundBackend::LoadResult::NotAudio;
    if (m_player.mediaStatus() != QMediaPlayer::LoadedMedia)
        return TSoundBackend::LoadResult::TimedOut;
    return TSoundBackend::LoadResult::Loaded;
}

TSoundRecording::State TQtSoundRecording::PlaybackState() const
{
    switch (m_player.playbackState()) {
    case QMediaPlayer::PlayingState: return State::Playing;
    case QMediaPlayer::PausedState: return State::Paused;
    case QMediaPlayer::StoppedState: break;
    }
    // StoppedState leaves the switch to arrive here. Without a default case, the compiler can warn
    // about a state that is not handled.
    return State::Stopped;
}
