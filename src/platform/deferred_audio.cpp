/*
 * Puts off making the sound back end until start() or the first wave sound, whichever comes first.
 * Until then a music request is only stored; start() hands it over, and later requests go straight
 * through.
 */
#include "platform/deferred_audio.h"

#include <QCoreApplication>
#include <QLibrary>
#include <utility>

#include "platform/audio_module.h"

namespace corvale {

DeferredAudio::DeferredAudio(BackEndMaker makeBackEnd) : makeBackEnd_(std::move(makeBackEnd)) {}

DeferredAudio::~DeferredAudio() = default;

void DeferredAudio::start()
{
    if (started_) return;
    // Set whatever the maker returns, so a failed load is not retried at every sound.
    started_ = true;
    backEnd_ = makeBackEnd_();
    if (!waitingMusic_) return;
    const MusicRequest music = *std::exchange(waitingMusic_, std::nullopt);
    if (backEnd_) backEnd_->playMedia(music.track, music.musicOff);
}

void DeferredAudio::playSound(const std::string& name)
{
    start();
    if (backEnd_) backEnd_->playSound(name);
}

void DeferredAudio::playSoundSync(const std::string& name)
{
    start();
    if (backEnd_) backEnd_->playSoundSync(name);
}

void DeferredAudio::playMedia(const std::string& track, bool musicOff)
{
    if (!started_) {
        waitingMusic_ = MusicRequest{track, musicOff};
        return;
    }
    if (backEnd_) backEnd_->playMedia(track, musicOff);
}

void DeferredAudio::stopMedia()
{
    // Before start() this cancels the stored track, so start() plays no music.
    waitingMusic_.reset();
    if (backEnd_) backEnd_->stopMedia();
}

QString audioModulePath()
{
    return QCoreApplication::applicationDirPath() + "/" + kAudioModuleFile;
}

std::unique_ptr<Audio> loadAudioModule(const QString& moduleFile, const QString& dataFolder)
{
    // The module stays loaded for the rest of the run (a QLibrary never unloads by itself).
    QLibrary module(moduleFile);
    // resolve() loads the library itself and gives null when the file or the symbol cannot be
    // found.
    auto make = reinterpret_cast<MakeAudioEntry>(module.resolve(kAudioModuleEntry));
    if (!make) return nullptr;
    return std::unique_ptr<Audio>(make(dataFolder.toUtf8().constData()));
}

void chooseMediaBackend()
{
    // A variable set to an empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace corvale
