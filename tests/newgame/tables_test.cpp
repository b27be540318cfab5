/*
 * Pins the wording of the trait list and the way a draw picks from it. trait() writes to the
 * roster and fatrait() to the free agents, both at the slot held in state.ui.handOverValue, so
 * that value must be set before each call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "newgame/traits.h"
#include "state/game_state.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

TEST(TraitList, HoldsSixtySlotsWithNothingSpecialTwice)
{
    EXPECT_EQ(
        TraitList[0],
        "ADHD: Gets distracted easily, 3% chance of missing an attack when you would have hit "
        "normally");
    EXPECT_EQ(
        TraitList[54],
        "Glory Hound: Tends to bask in his sucesses when they occur, 4% chance of collecting an "
        "extra League Point when winning a match");
    EXPECT_EQ(TraitList[59],
              "Healing Blood: Has natural healing enzymes in his blood, 3% chance of gaining 2 WP "
              "between rounds in a combat, if below 40 WP");
    EXPECT_EQ(TraitList[25], TraitList[55]);
    EXPECT_EQ(TraitNothingSpecial,
              "Nothing Special: Just a typical average, run-of-the-mill warrior with no notable "
              "bonuses or traits");
    std::set<std::string_view> distinct(TraitList.begin(), TraitList.end());
    // Slots 25 and 55 share one text, so sixty slots give 59 distinct ones; another repeat would
    // lower the count.
    EXPECT_EQ(distinct.size(), 59u);
    for (std::string_view t : TraitList) {
        const auto colon = t.find(": ");
        EXPECT_NE(colon, std::string_view::npos) << t;
        EXPECT_GT(colon, 0u) << t;
    }
}

TEST(TraitDraw, WritesTheSlotOfTheHandOverValueAndKeepsIt)
{
    GameState state;
    // Each entry is lowest, highest and result. The roll counts from 1 and the list from 0: 26
    // gives TraitList[25], 60 gives TraitList[59].
    test::ScriptedRandom rng{{1, 60, 26}, {1, 60, 60}};
    state.ui.handOverValue = 2;
    trait(state, rng);
    EXPECT_EQ(state.roster[2].trait, TraitNothingSpecial);
    EXPECT_TRUE(state.roster[1].trait.empty());
    state.ui.handOverValue = 5;
    fatrait(state, rng);
    EXPECT_EQ(state.freeAgents[5].trait, TraitList[59]);
    EXPECT_EQ(state.ui.handOverValue, 5);
    EXPECT_TRUE(rng.exhausted());
}

}  // namespace
}  // namespace corvale
