#include "platform/qt_audio.h"
#include "platform/text.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace corvale {
namespace {

// Longest a synchronous sound may hold the game, whatever the file claims.
constexpr int kMaxSyncMs = 10000;
// Time a wave sound may take to load before it is given up.
constexpr int kLoadMs = 2000;

}  // namespace

QtAudio::QtAudio(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

QtAudio::~QtAudio()
{
    stopMedia();
    for (auto& [path, effect] : effects_) delete effect;
}

bool QtAudio::haveOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QSoundEffect* QtAudio::effectFor(const QString& path)
{
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second;
    auto* effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(path));
    effects_[path] = effect;
    return effect;
}

QSoundEffect* QtAudio::startWave(const QString& path)
{
    if (!QFileInfo(path).isFile() || !haveOutput()) return nullptr;
    // One wave sound at a time: a new one cuts the one still playing.
    if (playing_) playing_->stop();
    QSoundEffect* effect = effectFor(path);
    if (effect->status() == QSoundEffect::Error) return nullptr;
    playing_ = effect;
    return effect;
}

void QtAudio::playSound(const std::string& name)
{
    QSoundEffect* effect = startWave(dataFolder_ + "/" + toQString(name));
    if (effect) effect->play();  // starts once loaded when loading is still under way
}

void QtAudio::playSoundSync(const std::string& name)
{
    const QString path = dataFolder_ + "/" + toQString(name);
    QSoundEffect* effect = startWave(path);
    if (!effect) return;

    // The game stands still until the sound has ended; the window still repaints.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [effect, &loop] {
        if (effect->status() == QSoundEffect::Error) loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [effect, &loop] {
        if (!effect->isPlaying()) loop.quit();
    });
    const double seconds = waveSeconds(path);
    const int expected = seconds > 0 ? static_cast<int>(seconds * 1000) + 250 : kMaxSyncMs;
    guard.start(std::min(kMaxSyncMs, expected + (effect->isLoaded() ? 0 : kLoadMs)));
    effect->play();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (effect->isPlaying()) effect->stop();
}

void QtAudio::playMedia(const std::string& track, bool musicOff)
{
    stopMedia();
    const QString path = dataFolder_ + "/" + toQString(track);
    if (!QFileInfo(path).isFile() || !haveOutput()) return;
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        // A track that cannot be played leaves the music silent; nothing is reported.
        player_->setAudioOutput(output_);
    }
    // Music off keeps the track running, silent.
    output_->setVolume(musicOff ? 0.0f : 1.0f);
    player_->setLoops(1);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void QtAudio::stopMedia()
{
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
}

double QtAudio::waveSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 12) return 0;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size % 2) file.read(1);
        } else if (chunk.startsWith("data")) {
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return 0;
        }
    }
    return 0;
}

}  // namespace corvale
