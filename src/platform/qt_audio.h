#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "state/services.h"

class QSoundEffect;
class QMediaPlayer;
class QAudioOutput;

namespace corvale {

// Wave sounds with QSoundEffect, music with QMediaPlayer. Names are files of the game's data
// folder. Whatever fails (a missing file, no sound device, an unplayable track) is skipped
// without a word: the game carries on silent. The game reaches it through the audio module
// (platform/audio_module.h), built on Qt Multimedia, which it loads after its first frame.
class QtAudio final : public QObject, public Audio {
    Q_OBJECT
public:
    explicit QtAudio(QString dataFolder);
    ~QtAudio() override;

    void playSound(const std::string& name) override;
    void playSoundSync(const std::string& name) override;
    void playMedia(const std::string& track, bool musicOff) override;
    void stopMedia() override;

    // The playing time of a wave file from its header; 0 when it cannot be told.
    static double waveSeconds(const QString& path);

private:
    QSoundEffect* effectFor(const QString& path);
    // The loaded sound of this file, with the one still playing stopped; nothing when the
    // file or the sound device is missing or the file cannot be played.
    QSoundEffect* startWave(const QString& path);
    bool haveOutput() const;

    QString dataFolder_;
    std::map<QString, QSoundEffect*> effects_;  // loaded wave sounds, owned by this
    QSoundEffect* playing_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
};

}  // namespace corvale
