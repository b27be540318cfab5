#include <set>
#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class WelcomeScreenTest : public test::UiFixture {};

TEST_F(WelcomeScreenTest, ShowsTheFooterWithoutMissionAndStartsAnAmbientTrack)
{
    state.calendar.day = 1;
    state.calendar.season = 1;
    state.ludus.gold = 1750;
    state.ludus.influence = 15;
    state.mission.text = "Drink 3 Brews = Gain 2 to All Warrior Stats";
    ASSERT_NE(app.switchScreen("mainint"), nullptr);
    // An empty manager name leaves the blank after "Praetor".
    EXPECT_EQ(caption(find("Label1")), "Day 1, Season 1 - Praetor ");
    EXPECT_EQ(caption(find("Label2")), "1,750");
    EXPECT_EQ(find("Label49"), nullptr);
    EXPECT_EQ(find("Image34"), nullptr);
    EXPECT_TRUE(caption(find("Label3")).endsWith("familar with the game. "));
    ASSERT_EQ(audio.events.size(), 1u);
    const std::string& track = audio.events[0];
    EXPECT_TRUE(track == "media ambient.mp3" || track.rfind("media ambient", 0) == 0) << track;
}

TEST_F(WelcomeScreenTest, NoMusicWhenMusicIsOff)
{
    state.ui.musicOff = 1;
    app.switchScreen("mainint");
    EXPECT_TRUE(audio.events.empty());
}

TEST_F(WelcomeScreenTest, EachOfTheSixTracksCanStart)
{
    std::set<std::string> tracks;
    for (int i = 0; i < 200 && tracks.size() < 6; ++i) {
        audio.events.clear();
        app.switchScreen("mainint");
        settle();
        tracks.insert(audio.events.back());
    }
    EXPECT_EQ(tracks, (std::set<std::string>{"media ambient.mp3", "media ambient2.mp3",
                                             "media ambient3.mp3", "media ambient4.mp3",
                                             "media ambient5.mp3", "media ambient6.mp3"}));
}

}  // namespace
}  // namespace corvale
