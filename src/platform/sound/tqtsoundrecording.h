// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tsoundbackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// A recording played by Qt's media player.
class TQtSoundRecording : public TSoundRecording
{
public:
    TQtSoundRecording();

    TSoundBackend::LoadResult Load(const QString &absolutePath, int timeoutMs);

    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    void SetPosition(qint64 ms) override { m_player.setPosition(ms); }
    qint64 Position() const override { return m_player.position(); }
    qint64 Duration() const override { return m_player.duration(); }
    State PlaybackState() const override;
    bool IsLoaded() const override { return m_player.mediaStatus() == QMediaPlayer::LoadedMedia; }

private:
    // The player goes before its output.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};
