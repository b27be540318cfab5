#include "platform/deferred_audio.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_services.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

// A DeferredAudio whose back end is a recording fake, counted as it is made.
struct Deferred {
    std::vector<std::string> heard;  // what the back end was asked, in order
    int backEndsMade = 0;
    DeferredAudio audio{[this] {
        ++backEndsMade;
        auto backEnd = std::make_unique<test::RecordingAudio>();
        backEnd->log = &heard;
        return backEnd;
    }};
};

using Requests = std::function<void(Audio&)>;

// Music asked for before the back end exists ends as it would have: the last track asked for
// plays (silent with music off), and a stop after it leaves the music silent.
TEST(DeferredAudio, MusicAskedForBeforeTheBackEndEndsAsAsked)
{
    struct Case {
        const char* name;
        Requests before;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"the title's intro",
         [](Audio& a) { a.playMedia("intro.mp3", false); },
         {"media intro.mp3"}},
        {"music off", [](Audio& a) { a.playMedia("intro.mp3", true); }, {"media-silent intro.mp3"}},
        {"a stop after it",
         [](Audio& a) {
             a.playMedia("intro.mp3", false);
             a.stopMedia();
         },
         {}},
        {"a switch to the next track",
         [](Audio& a) {
             a.playMedia("intro.mp3", false);
             a.stopMedia();
             a.playMedia("cremus.mp3", true);
         },
         {"media-silent cremus.mp3"}},
        {"a track replaced without a stop",
         [](Audio& a) {
             a.playMedia("intro.mp3", false);
             a.playMedia("ambient3.mp3", false);
         },
         {"media ambient3.mp3"}},
        {"nothing asked", [](Audio&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deferred d;
        c.before(d.audio);
        EXPECT_EQ(d.backEndsMade, 0) << "the back end was made before start()";
        EXPECT_FALSE(d.audio.started());

        d.audio.start();
        EXPECT_EQ(d.backEndsMade, 1);
        EXPECT_EQ(d.heard, c.played);
    }
}

// Once started, every request reaches the back end at once, and a second start changes
// nothing.
TEST(DeferredAudio, AfterStartEveryRequestGoesStraightThrough)
{
    Deferred d;
    d.audio.playMedia("intro.mp3", false);
    d.audio.start();
    d.audio.stopMedia();
    d.audio.playSound("sword.wav");
    d.audio.playMedia("cremus.mp3", false);
    d.audio.start();
    d.audio.playSoundSync("click.wav");
    EXPECT_EQ(d.backEndsMade, 1);
    EXPECT_EQ(d.heard, (std::vector<std::string>{"media intro.mp3", "stop", "sound sword.wav",
                                                 "media cremus.mp3", "sync click.wav"}));
}

// A wave sound cannot wait: asked for before start(), it makes the back end at once, which
// plays the music asked for before it, then the sound.
TEST(DeferredAudio, AWaveSoundBeforeStartMakesTheBackEndAtOnce)
{
    for (const bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "playSoundSync" : "playSound");
        Deferred d;
        d.audio.playMedia("intro.mp3", false);
        if (sync)
            d.audio.playSoundSync("sword.wav");
        else
            d.audio.playSound("sword.wav");
        EXPECT_TRUE(d.audio.started());
        EXPECT_EQ(d.backEndsMade, 1);
        EXPECT_EQ(d.heard,
                  (std::vector<std::string>{
                      "media intro.mp3", (sync ? "sync" : "sound") + std::string(" sword.wav")}));
        d.audio.start();
        EXPECT_EQ(d.backEndsMade, 1);
    }
}

// Without a back end (the module could not be loaded) the game goes on silent.
TEST(DeferredAudio, WithoutABackEndEverythingIsSkipped)
{
    int tries = 0;
    DeferredAudio audio([&tries] {
        ++tries;
        return std::unique_ptr<Audio>();
    });
    audio.playMedia("intro.mp3", false);
    audio.start();
    audio.playSound("sword.wav");
    audio.playSoundSync("sword.wav");
    audio.playMedia("cremus.mp3", false);
    audio.stopMedia();
    EXPECT_TRUE(audio.started());
    EXPECT_EQ(tries, 1);
}

// The game's audio module is found beside the executable (the build puts it beside the test
// executable too) and makes a working back end; a module that is not there gives none.
TEST(DeferredAudio, TheAudioModuleLoadsFromBesideTheExecutable)
{
    const QString module = audioModulePath();
    ASSERT_TRUE(QFileInfo::exists(module)) << module.toStdString();
    test::TempFolder folder;
    std::unique_ptr<Audio> backEnd = loadAudioModule(module, QString::fromStdString(folder.path()));
    ASSERT_NE(backEnd, nullptr);
    // Its files are missing here: every request is skipped without a word, with a sound device
    // or without one.
    backEnd->playMedia("intro.mp3", false);
    backEnd->playSound("sword.wav");
    backEnd->playSoundSync("sword.wav");
    backEnd->stopMedia();
    backEnd.reset();

    EXPECT_EQ(loadAudioModule(QString::fromStdString(folder.file("corvale_audio.so")),
                              QString::fromStdString(folder.path())),
              nullptr);
}

}  // namespace
}  // namespace corvale
