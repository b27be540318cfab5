/*
 * Checks the tables behind the hub screens' common frame and the status texts drawn in it. The tab
 * tests walk over every layout in HubScreens, so a newly added screen is held to the same rules.
 * The status test builds a GameState and compares the finished strings.
 */
#include <gtest/gtest.h>

#include <set>

#include "hub/hub_frame_table.h"
#include "state/game_state.h"

namespace corvale {
namespace {

TEST(HubTabs, EveryScreenCarriesTheTabsToAllOthersAndNoneToItself)
{
    // The screens a tab may lead to: every hub screen but the welcome screen.
    const std::set<std::string_view> destinations = {"mainrost", "favors",  "gameopt",
                                                     "nextday",  "notices", "standing"};
    for (const HubScreenLayout& layout : HubScreens) {
        SCOPED_TRACE(std::string(layout.screen));
        std::set<std::string_view> reached;
        for (const HubTab& tab : hubTabsOf(layout.screen)) {
            EXPECT_NE(tab.destination, layout.screen);
            reached.insert(tab.destination);
        }
        std::set<std::string_view> expected = destinations;
        // A screen never links to itself, so its own name is taken out. For a screen that is not
        // among the destinations nothing is erased, and all six tabs are expected.
        expected.erase(layout.screen);
        EXPECT_EQ(reached, expected);
    }
}

TEST(HubTabs, AControlNameMeansTheSameDestinationOnEveryScreen)
{
    // The meaning of each control name is fixed here once, so that one handler per name can serve
    // all screens.
    const std::pair<std::string_view, std::string_view> table[] = {
        {"Label12", "mainrost"}, {"Label14", "favors"},  {"Label15", "gameopt"},
        {"Label16", "nextday"},  {"Label17", "notices"}, {"Label18", "standing"}};
    for (const HubScreenLayout& layout : HubScreens) {
        for (const HubTab& tab : hubTabsOf(layout.screen)) {
            // Without this flag a tab whose control is not in the table would pass unnoticed,
            // because the inner loop would compare nothing.
            bool found = false;
            for (const auto& [control, destination] : table) {
                if (control == tab.control) {
                    EXPECT_EQ(tab.destination, destination) << layout.screen;
                    found = true;
                }
            }
            EXPECT_TRUE(found) << tab.control;
        }
    }
    // An unknown screen name gives an empty list.
    EXPECT_TRUE(hubTabsOf("colin").empty());
}

TEST(HubTabs, PlacesInPixelsAndTheRosterScreensOwnStandingsTab)
{
    const auto tabs = hubTabsOf("mainint");
    // Stops the test before tabs[0] and tabs[5] are read from a list that is too short.
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(twipsToPixels(tabs[0].place.left), 56);
    EXPECT_EQ(twipsToPixels(tabs[0].place.top), 152);
    EXPECT_EQ(twipsToPixels(tabs[5].place.left), 1200);
    EXPECT_EQ(twipsToPixels(tabs[5].place.width), 129);
    const auto roster = hubTabsOf("mainrost");
    ASSERT_EQ(roster.back().control, "Label18");
    // The roster screen places its last tab at 1208 with a width of 113, against 1200 and 129 on
    // mainint, so the places cannot be shared by all screens.
    EXPECT_EQ(twipsToPixels(roster.back().place.left), 1208);
    EXPECT_EQ(twipsToPixels(roster.back().place.width), 113);
}

TEST(HubStatus, HeaderGoldInfluenceAndTheMissionOnlyWhenSet)
{
    GameState state;
    state.calendar.day = 1;
    state.calendar.season = 1;
    // Gold is shown in whole numbers with grouped thousands, so the half is rounded up to
    // 1,234,568. Influence keeps its fraction, but only when it has one: 15 and 15.5.
    state.ludus.gold = 1234567.5;
    state.ludus.influence = 15;
    HubStatus status = hubStatus(state);
    // An empty manager name leaves the blank after "Praetor".
    EXPECT_EQ(status.header, "Day 1, Season 1 - Praetor ");
    EXPECT_EQ(status.gold, "1,234,568");
    EXPECT_EQ(status.influence, "15");
    EXPECT_FALSE(status.missionShown);

    state.manager.name = "Varro";
    state.ludus.influence = 15.5;
    // The mission text decides whether the mission is shown; progress and target only fill in the
    // line below it.
    state.mission.text = "Win 4 Straight Matches = Collect 2,500 Gold";
    state.mission.progress = 1;
    state.mission.target = 4;
    status = hubStatus(state);
    EXPECT_EQ(status.header, "Day 1, Season 1 - Praetor Varro");
    EXPECT_EQ(status.influence, "15.5");
    EXPECT_TRUE(status.missionShown);
    EXPECT_EQ(status.missionText, state.mission.text);
    EXPECT_EQ(status.progress, "Progress: 1/4");
}

}  // namespace
}  // namespace corvale
