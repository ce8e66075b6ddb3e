// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One recording opened by the sound backend.
class TSoundRecording
{
public:
    enum class State { Stopped, Playing, Paused };

    virtual ~TSoundRecording() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetPosition(qint64 ms) = 0;
    virtual qint64 Position() const = 0;
    virtual qint64 Duration() const = 0;
    virtual State PlaybackState() const = 0;
    // Loaded and standing still, neither ended nor failed.
    virtual bool IsLoaded() const = 0;

    // Called when playback runs to the end of the recording.
    std::function<void()> OnEnd;
};

// The sound system as the program uses it. It lives in a module of its own,
// loaded on first use, so that a start that plays nothing does not load the
// sound libraries (about 20 ms and 2–3 MB on every start).
class TSoundBackend
{
public:
    enum class LoadResult { Loaded, NotAudio, TimedOut };

    virtual ~TSoundBackend() = default;
    // Whether the desktop has a default device to play on.
    virtual bool HasOutput() const = 0;
    // Loads a recording, waiting for it at most timeoutMs while events are
    // processed; nothing unless the result is Loaded.
    virtual std::unique_ptr<TSoundRecording> Load(const QString &absolutePath, int timeoutMs, LoadResult &result) = 0;
    // Plays a moment of silence in the background, which sets up the sound
    // server's stream ahead of the first real playback.
    virtual void WarmUp() = 0;
    // Plays a short sound from a URL, in the background; each source is loaded once.
    virtual void PlayEffect(const QString &url) = 0;
};

// The backend, loaded on the first call; nothing when the module cannot be
// loaded, and then the reason in SoundBackendProblem().
TSoundBackend *SoundBackend();
QString SoundBackendProblem();

// Where the module is looked for, in order, for a program in applicationDir:
// beside the program's library folder as installed; and, only for a program
// that runs from inside the build tree, the module the build made there.
QStringList SoundModuleCandidates(const QString &applicationDir);

// The name the module exports its backend under.
inline constexpr char SoundBackendEntry[] = "vortena_sound_backend";
