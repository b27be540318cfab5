#include "platform/qt_audio.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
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

}  // namespace
}  // namespace corvale
