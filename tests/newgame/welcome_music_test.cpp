/*
 * Checks that playWelcomeMusic() turns one roll of 1 to 6 into one ambient track, and that with
 * music off it neither draws nor plays. Scripted rolls and a recording audio stand in for chance
 * and sound.
 */
#include "newgame/welcome_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/fake_services.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

struct TrackCase {
    int roll;
    const char* track;
};

class WelcomeMusic : public ::testing::TestWithParam<TrackCase> {};

TEST_P(WelcomeMusic, WithMusicOnTheRollPicksTheAmbientTrack)
{
    GameState state;
    test::ScriptedRandom rng{{1, 6, GetParam().roll}};
    test::RecordingAudio audio;
    playWelcomeMusic(state, rng, audio);
    // The script holds a single entry, so this shows that the roll was really made.
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(audio.events, std::vector<std::string>{std::string("media ") + GetParam().track});
}

// Roll 1 gives the track without a number; the other rolls tried here give the track bearing their
// own number.
INSTANTIATE_TEST_SUITE_P(Rolls, WelcomeMusic,
                         ::testing::Values(TrackCase{1, "ambient.mp3"},
                                           TrackCase{2, "ambient2.mp3"},
                                           TrackCase{6, "ambient6.mp3"}),
                         [](const auto& info) { return "Roll" + std::to_string(info.param.roll); });

TEST(WelcomeMusicOff, DrawsNothingAndPlaysNothing)
{
    GameState state;
    state.ui.musicOff = 1;
    test::ScriptedRandom rng;  // any draw would throw
    test::RecordingAudio audio;
    playWelcomeMusic(state, rng, audio);
    EXPECT_TRUE(audio.events.empty());
}

}  // namespace
}  // namespace corvale
