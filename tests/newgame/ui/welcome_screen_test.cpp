/*
 * Opens the welcome screen on a prepared state and checks its captions, the places of its controls
 * and the music it starts. The state is set before switchScreen(), and the audio log is read
 * afterwards.
 */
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
    // Gold is shown with a thousands separator: 1750 becomes 1,750.
    EXPECT_EQ(caption(find("Label2")), "1,750");
    // A mission text is set above, yet this screen has neither of these two controls.
    EXPECT_EQ(find("Label49"), nullptr);
    EXPECT_EQ(find("Image34"), nullptr);
    EXPECT_TRUE(caption(find("Label3")).endsWith("familar with the game. "));
    ASSERT_EQ(audio.events.size(), 1u);
    const std::string& track = audio.events[0];
    // rfind() from position 0 can match only at the start, so this accepts a numbered track as
    // well.
    EXPECT_TRUE(track == "media ambient.mp3" || track.rfind("media ambient", 0) == 0) << track;
}

TEST_F(WelcomeScreenTest, TabsTextsAndTheInfluenceAreaStandAtTheirPlaces)
{
    ASSERT_NE(app.switchScreen("mainint"), nullptr);
    // Each place is x, y, width and height, compared exactly.
    const std::pair<const char*, QRect> places[] = {
        {"Label12", {56, 152, 97, 89}},    {"Label14", {56, 296, 105, 89}},
        {"Label15", {48, 432, 113, 97}},   {"Label16", {1208, 152, 105, 97}},
        {"Label17", {1208, 296, 113, 97}}, {"Label18", {1200, 440, 129, 97}},
        {"Label20", {104, 16, 41, 33}},    {"Label3", {296, 184, 777, 57}},
        {"Label4", {296, 248, 793, 145}},  {"Label19", {312, 400, 761, 89}},
        {"Label5", {392, 488, 609, 25}},
    };
    for (const auto& [name, place] : places) {
        QWidget* control = find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
    EXPECT_EQ(find("Label20")->toolTip(),
              "This is your current Influence total. These points allow you to purchase Favors "
              "and promote your warrior's matches for greater attendance and earnings.");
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
    // The track is drawn at each opening, so the screen is opened until six names are seen. With
    // even rolls, one given track is missed 200 times running with a chance of (5/6)^200, about
    // 1.5e-16.
    for (int i = 0; i < 200 && tracks.size() < 6; ++i) {
        audio.events.clear();
        app.switchScreen("mainint");
        settle();
        // back() needs an event from this opening, as the log was just cleared; music must
        // therefore be on.
        tracks.insert(audio.events.back());
    }
    EXPECT_EQ(tracks, (std::set<std::string>{"media ambient.mp3", "media ambient2.mp3",
                                             "media ambient3.mp3", "media ambient4.mp3",
                                             "media ambient5.mp3", "media ambient6.mp3"}));
}

}  // namespace
}  // namespace corvale
