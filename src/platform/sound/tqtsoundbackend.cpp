// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tqtsoundbackend.h"

#include "tqtsoundrecording.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <stdlib.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt Multimedia closes its connection to the sound server in an exit handler
// while its thread that talks to the server may still be dispatching, and
// libpulse then aborts ("Assertion 'pa_atomic_load(&(pd)->_ref) >= 1' failed",
// about one run in forty under load). Registered after Qt Multimedia has set
// up what it tears down, this runs first and ends the process before it: all
// that the program writes is written by the time it exits.
void endBeforeSoundTeardown(int status, void *)
{
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would have run last of all.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

// Each kind of use may set up more of Qt Multimedia, so each registers the
// handler once, after it, and the end of the application object once more,
// after all that it played; the latest registered runs first.
enum TSoundUse : unsigned { suDevices = 1, suRecording = 2, suWarmUp = 4, suEffect = 8 };

void endBeforeSoundTeardownAfter(TSoundUse use)
{
    static unsigned registered = 0;
    if (registered == 0) {
        if (QCoreApplication *application = QCoreApplication::instance())
            QObject::connect(application, &QObject::destroyed, [] { on_exit(endBeforeSoundTeardown, nullptr); });
    }
    if (registered & use)
        return;
    registered |= use;
    on_exit(endBeforeSoundTeardown, nullptr);
}

} // namespace

bool TQtSoundBackend::HasOutput() const
{
    const bool has = !QMediaDevices::defaultAudioOutput().isNull();
    endBeforeSoundTeardownAfter(suDevices);
    return has;
}

std::unique_ptr<TSoundRecording> TQtSoundBackend::Load(const QString &absolutePath, int timeoutMs, LoadResult &result)
{
    auto recording = std::make_unique<TQtSoundRecording>();
    result = recording->Load(absolutePath, timeoutMs);
    endBeforeSoundTeardownAfter(suRecording);
    if (result != LoadResult::Loaded)
        recording.reset();
    return recording;
}

void TQtSoundBackend::WarmUp()
{
    // The first playback of a process sets up the sound server's stream, which
    // takes over a second; a few milliseconds of silence, played in the
    // background, set it up before a presenter's first story.
    static QByteArray silence = [] {
        QByteArray wav("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x22\x56\0\0\x01\0\x08\0data\0\0\0\0", 44);
        const QByteArray samples(441, char(0x80));
        qToLittleEndian<quint32>(quint32(36 + samples.size()), wav.data() + 4);
        qToLittleEndian<quint32>(quint32(samples.size()), wav.data() + 40);
        return wav + samples;
    }();
    auto *player = new QMediaPlayer(owner());
    auto *output = new QAudioOutput(player);
    auto *buffer = new QBuffer(&silence, player);
    buffer->open(QIODevice::ReadOnly);
    output->setVolume(0);
    player->setAudioOutput(output);
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia)
            player->play();
        else if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            player->deleteLater();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QObject::deleteLater);
    player->setSourceDevice(buffer, QUrl(QStringLiteral("silence.wav")));
    endBeforeSoundTeardownAfter(suWarmUp);
}

void TQtSoundBackend::PlayEffect(const QString &url)
{
    QPointer<QSoundEffect> &effect = m_effects[url];
    if (!effect) {
        effect = new QSoundEffect(owner());
        effect->setSource(QUrl(url));
    }
    effect->play();
    endBeforeSoundTeardownAfter(suEffect);
}

QObject *TQtSoundBackend::owner()
{
    if (!m_owner)
        m_owner = new QObject(QCoreApplication::instance());
    return m_owner;
}

extern "C" Q_DECL_EXPORT TSoundBackend *vortena_sound_backend()
{
    // Lives as long as the process; what it plays goes with the application.
    static TQtSoundBackend *const backend = new TQtSoundBackend;
    return backend;
}
