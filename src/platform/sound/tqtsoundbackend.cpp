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

bool TQtSoundBackend::HasOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<TSoundRecording> TQtSoundBackend::Load(const QString &absolutePath, int timeoutMs, LoadResult &result)
{
    auto recording = std::make_unique<TQtSoundRecording>();
    result = recording->Load(absolutePath, timeoutMs);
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
}

void TQtSoundBackend::PlayEffect(const QString &url)
{
    QPointer<QSoundEffect> &effect = m_effects[url];
    if (!effect) {
        effect = new QSoundEffect(owner());
        effect->setSource(QUrl(url));
    }
    effect->play();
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
