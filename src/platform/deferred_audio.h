#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "state/services.h"

namespace corvale {

// The game's Audio. The sound back end behind it is made by start(), which the game calls once
// its first frame is on the screen, or at the first wave sound asked for before then. Music
// asked for earlier waits: start() plays the last track asked for unless a stop came after it,
// so the music ends as it would have, only later by the time the back end takes to load.
// Without a back end (the module could not be loaded) everything is skipped silently, as with a
// missing sound device.
class DeferredAudio final : public Audio {
public:
    // Makes the back end once, on start(); it gives nothing when there is none to be had.
    using BackEndMaker = std::function<std::unique_ptr<Audio>()>;
    explicit DeferredAudio(BackEndMaker makeBackEnd);
    ~DeferredAudio() override;

    // Makes the back end and plays the music asked for so far; once only.
    void start();
    bool started() const { return started_; }

    void playSound(const std::string& name) override;
    void playSoundSync(const std::string& name) override;
    void playMedia(const std::string& track, bool musicOff) override;
    void stopMedia() override;

private:
    struct MusicRequest {
        std::string track;
        bool musicOff = false;
    };

    BackEndMaker makeBackEnd_;
    std::unique_ptr<Audio> backEnd_;
    bool started_ = false;
    std::optional<MusicRequest> waitingMusic_;
};

// Where the audio module is: beside the executable, in a build and installed alike.
QString audioModulePath();

// The back end of the audio module in `moduleFile`, for the game's data folder; nothing when
// the module cannot be loaded.
std::unique_ptr<Audio> loadAudioModule(const QString& moduleFile, const QString& dataFolder);

// Chooses Qt's ffmpeg media back end (it plays mp3 without further plugins) unless the
// environment names another. Call before the application object is made.
void chooseMediaBackend();

}  // namespace corvale
