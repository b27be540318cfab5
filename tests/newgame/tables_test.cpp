#include <gtest/gtest.h>

#include <set>
#include <string>

#include "newgame/favor_table.h"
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

TEST(FavorTable, RowsAreExactAndFourteenCostTwo)
{
    EXPECT_EQ(FavorTable[1].name, "Treasurer's Favor");
    EXPECT_EQ(FavorTable[1].description, "Random: + 250 Gold");
    EXPECT_EQ(FavorTable[12].name, "That's What They Get!");
    EXPECT_EQ(FavorTable[12].description,
              "All opponents of your warriors suffer -1 WP after a successful attack in combat");
    EXPECT_EQ(FavorTable[38].name, "Illegal Tactics");
    EXPECT_EQ(
        FavorTable[38].description,
        "Random: Your opponent starts the match at 10 WP; your warrior may not fight the next "
        "day");
    EXPECT_EQ(FavorTable[38].influenceCost, 2);
    EXPECT_EQ(FavorTable[44].name, "Swig The Finest Wine");

    std::set<int> costTwo;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < FavorTable.size(); ++i) {
        if (FavorTable[i].influenceCost == 2)
            costTwo.insert(static_cast<int>(i + 1));
        else
            EXPECT_EQ(FavorTable[i].influenceCost, 1);
        names.insert(FavorTable[i].name);
    }
    EXPECT_EQ(costTwo, (std::set<int>{3, 5, 6, 11, 17, 23, 24, 27, 32, 34, 36, 37, 39, 44}));
    EXPECT_EQ(names.size(), 45u);
    ASSERT_NE(findFavor("Muddy Field"), nullptr);
    EXPECT_EQ(findFavor("Muddy Field")->influenceCost, 2);
    EXPECT_EQ(findFavor("muddy field"), nullptr);
}

}  // namespace
}  // namespace corvale
