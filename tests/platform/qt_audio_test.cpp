#include "platform/qt_audio.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include "support/temp_folder.h"

namespace corvale {
namespace {

// A mono 16-bit wave file of `samples` silent samples at `rate` Hz.
std::string silentWave(int rate, int samples)
{
    auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return std::string(b, 4);
    };
    auto u16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return std::string(b, 2);
    };
    const quint32 dataSize = static_cast<quint32>(samples) * 2;
    std::string w = "RIFF" + u32(36 + dataSize) + "WAVE";
    w += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    w += "LIST" + u32(4) + "INFO";  // a chunk the reader must step over
    w += "data" + u32(dataSize) + std::string(dataSize, '\0');
    return w;
}

TEST(QtAudio, ToldTheLengthOfAWaveFile)
{
    test::TempFolder folder;
    folder.write("half.wav", silentWave(8000, 4000));
    folder.write("bad.wav", "not a wave");
    EXPECT_DOUBLE_EQ(QtAudio::waveSeconds(QString::fromStdString(folder.file("half.wav"))), 0.5);
    EXPECT_EQ(QtAudio::waveSeconds(QString::fromStdString(folder.file("bad.wav"))), 0.0);
    EXPECT_EQ(QtAudio::waveSeconds(QString::fromStdString(folder.file("none.wav"))), 0.0);
}

TEST(QtAudio, MissingFilesAreSkippedSilently)
{
    test::TempFolder folder;
    QtAudio audio(QString::fromStdString(folder.path()));
    QElapsedTimer clock;
    clock.start();
    audio.playSound("none.wav");
    audio.playSoundSync("none.wav");
    audio.playMedia("none.mp3", false);
    audio.stopMedia();
    audio.stopMedia();
    EXPECT_LT(clock.elapsed(), 500);
}

TEST(QtAudio, SyncSoundWaitIsBounded)
{
    test::TempFolder folder;
    folder.write("short.wav", silentWave(8000, 800));  // 0.1 s
    QtAudio audio(QString::fromStdString(folder.path()));
    QElapsedTimer clock;
    clock.start();
    audio.playSoundSync("short.wav");  // plays, or is skipped without a sound device
    EXPECT_LT(clock.elapsed(), 3000);
}

// The music back end the game chooses must open the game's mp3 tracks (this needs no sound
// device: the track is only opened, not played).
TEST(QtAudio, MediaBackEndOpensTheMusic)
{
    const QString path = CORVALE_SOURCE_DATA_DIR "/intro.mp3";
    if (!QFileInfo::exists(path)) GTEST_SKIP() << "no intro.mp3 in the data folder yet";
    QMediaPlayer player;
    QEventLoop loop;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](auto status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia)
            loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(path));
    if (player.mediaStatus() != QMediaPlayer::LoadedMedia) loop.exec();
    EXPECT_EQ(player.mediaStatus(), QMediaPlayer::LoadedMedia)
        << player.errorString().toStdString();
    EXPECT_GT(player.duration(), 0);
}

}  // namespace
}  // namespace corvale
