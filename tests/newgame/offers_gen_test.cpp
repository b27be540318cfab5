/*
 * Checks the generators for shop weapons, upgrades, brews, arenas, missions, favours, quests and
 * clan names one at a time. Most tests script the draws as range and result, call one generator on
 * a state, and compare the fields; exhausted() then shows that no scripted draw was left over.
 * Seeded runs cover rules that must hold for any rolls, such as two favours that differ. Order
 * matters throughout, because a generator that draws the same values in another sequence would
 * turn the same seed into another world.
 */
#include <gtest/gtest.h>

#include "newgame/offers_gen.h"
#include "state/favor_table.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// A Hand Axe takes four draws (kind, maximum, durability, price) and the other kinds here five,
// with the minimum after the kind. The script is therefore 4 + 5 + 5 + 4 = 18 draws long.
TEST(ShopWeapons, HandAxeHasAFixedMinimumAndOtherKindsDrawIt)
{
    GameState state;
    test::ScriptedRandom rng{{1, 13, 1},         {3, 4, 4},       {10, 17, 10}, {400, 650, 400},
                             {1, 13, 9},         {5, 7, 7},       {12, 22, 12}, {30, 40, 40},
                             {2500, 4500, 4500}, {1, 13, 13},     {1, 2, 2},    {5, 8, 5},
                             {10, 15, 15},       {500, 900, 600}, {1, 13, 1},   {3, 4, 3},
                             {10, 17, 17},       {400, 650, 650}};
    drawShopWeapons(state, rng);
    EXPECT_EQ(state.shopWeapons[1].name, "Hand Axe");
    EXPECT_EQ(state.shopWeapons[1].damageMin, 1);
    EXPECT_EQ(state.shopWeapons[1].damageMax, 4);
    EXPECT_EQ(state.shopWeapons[2].name, "Greatsword");
    EXPECT_EQ(state.shopWeapons[2].price, 4500);
    EXPECT_EQ(state.shopWeapons[3].name, "Stiletto");
    EXPECT_EQ(state.shopWeapons[3].damageMin, 2);
    EXPECT_EQ(state.shopWeapons[3].damageMax, 5);
    // The same kind may appear twice: slots 1 and 4 both roll 1.
    EXPECT_EQ(state.shopWeapons[4].name, "Hand Axe");
    EXPECT_TRUE(rng.exhausted());
}

// Kind 2 needs a second roll to choose the stat before its amount, while kind 6 goes straight to
// the amount. Prices wait until both offers have kind and amount.
TEST(UpgradeOffers, KindRollsThenBothPrices)
{
    GameState state;
    test::ScriptedRandom rng{{1, 6, 2}, {1, 4, 3},          {4, 12, 12},       {1, 6, 6},
                             {1, 5, 1}, {1000, 2500, 1000}, {1000, 2500, 2500}};
    drawUpgradeOffers(state, rng);
    EXPECT_EQ(state.upgradeOffers[1].kind, "onestatagi");
    EXPECT_EQ(state.upgradeOffers[1].amount, 12);
    EXPECT_EQ(state.upgradeOffers[2].kind, "moredamage");
    EXPECT_EQ(state.upgradeOffers[2].amount, 1);
    EXPECT_EQ(state.upgradeOffers[1].price, 1000);
    EXPECT_EQ(state.upgradeOffers[2].price, 2500);
    EXPECT_TRUE(rng.exhausted());

    // One kind of upgrade that takes a single amount draw: its roll, the expected code and the
    // range of the amount.
    struct Case {
        int roll;
        const char* code;
        int lo, hi;
    };
    // Rolls 2 and 6 are covered above; these are the other four of the six kinds.
    for (Case c : {Case{1, "allstats", 1, 3}, Case{3, "chancetohit", 2, 8},
                   Case{4, "gaininfluence", 10, 25}, Case{5, "gaingold", 10, 30}}) {
        test::ScriptedRandom r{{1, 6, c.roll}, {c.lo, c.hi, c.hi}, {1, 6, 2},         {1, 4, 1},
                               {4, 12, 4},     {1000, 2500, 1500}, {1000, 2500, 1600}};
        // The state is reused, so each call has to overwrite both offers of the one before.
        drawUpgradeOffers(state, r);
        EXPECT_EQ(state.upgradeOffers[1].kind, c.code);
        EXPECT_EQ(state.upgradeOffers[2].kind, "onestatstr");
        EXPECT_TRUE(r.exhausted());
    }
}

// Names may repeat, as the two rolls of 5 show. The later draws go offer by offer: minimum,
// spread, danger.
TEST(BrewOffers, NamesThenPricesThenBonusAndDangerPerOffer)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    test::ScriptedRandom rng{{1, 100, 5},    {1, 100, 5},     {1, 100, 100}, {30, 60, 30},
                             {65, 125, 125}, {140, 250, 200}, {9, 13, 13},   {1, 11, 11},
                             {1, 2, 2},      {24, 31, 24},    {1, 9, 1},     {3, 8, 3},
                             {39, 59, 59},   {1, 21, 21},     {9, 20, 20}};
    drawBrewOffers(state, rng, lists);
    EXPECT_EQ(state.brewOffers[1].name, "Potion5");
    EXPECT_EQ(state.brewOffers[2].name, "Potion5");
    EXPECT_EQ(state.brewOffers[3].name, "Potion100");
    EXPECT_EQ(state.brewOffers[2].price, 125);
    // The second bonus draw is a spread added to the minimum: 13 + 11 = 24, and likewise 24 + 1 =
    // 25 and 59 + 21 = 80 for the other offers.
    EXPECT_EQ(state.brewOffers[1].bonusMaxPercent, 24);
    EXPECT_EQ(state.brewOffers[2].bonusMinPercent, 24);
    EXPECT_EQ(state.brewOffers[2].bonusMaxPercent, 25);
    EXPECT_EQ(state.brewOffers[3].bonusMaxPercent, 80);
    EXPECT_EQ(state.brewOffers[3].danger, 20);
    EXPECT_TRUE(rng.exhausted());
}

TEST(ArenaLevels, CitiesThenWinsThenPricesThenCapacities)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    test::ScriptedRandom rng{{1, 309, 1},           {1, 309, 2},
                             {1, 309, 3},           {1, 309, 309},
                             {20, 40, 20},          {60, 100, 100},
                             {125, 200, 150},       {750, 2000, 2000},
                             {2500, 4000, 2500},    {6000, 12000, 7000},
                             {3000, 7000, 3000},    {10000, 20000, 20000},
                             {25000, 50000, 30000}, {60000, 100000, 100000}};
    drawArenaLevels(state, rng, lists);
    EXPECT_EQ(state.arenaLevels[4].city, "City309");
    EXPECT_EQ(state.arenaLevels[2].promotionWins, 100);
    EXPECT_EQ(state.arenaLevels[1].promotionPrice, 2000);
    EXPECT_EQ(state.arenaLevels[4].capacity, 100000);
    // The top level has no further promotion, so no wins or price are drawn for it: four cities
    // and four capacities, but three of each of these.
    EXPECT_EQ(state.arenaLevels[4].promotionWins, 0);
    EXPECT_EQ(state.arenaLevels[4].promotionPrice, 0);
    EXPECT_TRUE(rng.exhausted());
}

// Only the reward kind is rolled again; the goal and its target of 3000 stand. The amount is drawn
// last, since its range depends on the reward finally chosen.
TEST(Mission, GoldGoalRedrawsAGoldRewardAndTextsAreGrouped)
{
    GameState state;
    // Leftovers of an earlier mission: progress has to be reset by the draw, while lastResultMark
    // has to survive it.
    state.mission.progress = 4;
    state.mission.lastResultMark = 10;
    test::ScriptedRandom rng{{1, 5, 1}, {3000, 12000, 3000}, {1, 4, 1},
                             {1, 4, 1}, {1, 4, 3},           {2, 4, 2}};
    drawMission(state, rng);
    EXPECT_EQ(state.mission.text, "Collect 3,000 Gold = Gain 2 League Pts (Leader)");
    EXPECT_EQ(state.mission.kind, 1);
    EXPECT_EQ(state.mission.target, 3000);
    EXPECT_EQ(state.mission.rewardKind, 3);
    EXPECT_EQ(state.mission.rewardAmount, 2);
    EXPECT_EQ(state.mission.progress, 0);
    EXPECT_EQ(state.mission.lastResultMark, 10);
    EXPECT_TRUE(rng.exhausted());
}

// The arguments are goal kind, target, reward kind and reward amount. The five calls use each goal
// and each reward at least once, with thousands grouped by a comma.
TEST(Mission, TextsOfEveryGoalAndReward)
{
    EXPECT_EQ(missionText(3, 4, 1, 2500), "Win 4 Straight Matches = Collect 2,500 Gold");
    EXPECT_EQ(missionText(1, 12000, 2, 5), "Collect 12,000 Gold = Collect 5 Influence");
    EXPECT_EQ(missionText(2, 12, 4, 3), "Collect 12 Influence = Gain 3 to All Warrior Stats");
    EXPECT_EQ(missionText(4, 6, 1, 4000), "Bribe 6 Opponents = Collect 4,000 Gold");
    EXPECT_EQ(missionText(5, 7, 3, 4), "Drink 7 Brews = Gain 4 League Pts (Leader)");

    GameState state;
    // An influence goal (kind 2) refuses an influence reward (kind 2) but accepts gold (kind 1),
    // so one redraw is enough.
    test::ScriptedRandom rng{{1, 5, 2}, {4, 12, 4}, {1, 4, 2}, {1, 4, 1}, {1000, 4000, 1000}};
    drawMission(state, rng);
    EXPECT_EQ(state.mission.text, "Collect 4 Influence = Collect 1,000 Gold");
    EXPECT_TRUE(rng.exhausted());
}

TEST(Mission, RewardRuleHoldsOverManySeeds)
{
    GameState state;
    SeededRandom rng(77);
    for (int i = 0; i < 2000; ++i) {
        drawMission(state, rng);
        const Mission& m = state.mission;
        ASSERT_GE(m.kind, 1);
        ASSERT_LE(m.kind, 5);
        ASSERT_GE(m.rewardKind, 1);
        ASSERT_LE(m.rewardKind, 4);
        // A goal to collect gold or influence never pays out in the same thing.
        ASSERT_FALSE(m.kind == 1 && m.rewardKind == 1);
        ASSERT_FALSE(m.kind == 2 && m.rewardKind == 2);
        // Rebuilding the text from the stored numbers shows that the two cannot drift apart.
        ASSERT_EQ(m.text, missionText(m.kind, m.target, m.rewardKind, m.rewardAmount));
        // First and last hit agree, so the separator occurs no more than once and cannot be
        // mistaken for part of the goal or reward.
        ASSERT_EQ(m.text.find(" = "), m.text.rfind(" = "));
    }
}

// Row 39 comes up twice more for the second offer before row 1 is taken. Its days are drawn only
// after the row is settled, so a redraw costs one roll, not two.
TEST(FavorOffers, SecondOfferIsDrawnAgainUntilItDiffers)
{
    GameState state;
    test::ScriptedRandom rng{{1, 45, 39}, {2, 6, 2},  {1, 45, 39},
                             {1, 45, 39}, {1, 45, 1}, {2, 6, 6}};
    drawFavorOffers(state, rng);
    EXPECT_EQ(state.favorOffers[1].name, FavourIllegalTactics.text());
    EXPECT_EQ(state.favorOffers[1].influenceCost, 2);
    EXPECT_EQ(state.favorOffers[1].days, 2);
    EXPECT_EQ(state.favorOffers[2].name, FavourShadowyDonation.text());
    EXPECT_EQ(state.favorOffers[2].description, "Random: + 100 Gold");
    EXPECT_EQ(state.favorOffers[2].influenceCost, 1);
    EXPECT_EQ(state.favorOffers[2].days, 6);
    EXPECT_TRUE(rng.exhausted());
}

// Looks each offer up in the table by name, so description and cost must come from the same row as
// the name.
TEST(FavorOffers, AlwaysTwoDifferentRowsWithTheirOwnCost)
{
    GameState state;
    SeededRandom rng(5);
    bool sawTwo = false, sawSix = false;
    for (int i = 0; i < 2000; ++i) {
        drawFavorOffers(state, rng);
        ASSERT_NE(state.favorOffers[1].name, state.favorOffers[2].name);
        for (const FavorOffer& o : state.favorOffers) {
            const FavorRow* row = findFavor(o.name);
            // Stops before row is dereferenced if the name is not in the table.
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(row->description, o.description);
            ASSERT_EQ(row->influenceCost, o.influenceCost);
            ASSERT_GE(o.days, 2);
            ASSERT_LE(o.days, 6);
            sawTwo |= o.days == 2;
            sawSix |= o.days == 6;
        }
    }
    // Both ends of the 2 to 6 range must turn up, which a range one too narrow would fail.
    EXPECT_TRUE(sawTwo && sawSix);
}

// Quest places may repeat, unlike favours and clan names: two rolls of 7 are both kept.
TEST(QuestOffers, PlacesThenDaysThenDangerThenGlory)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    test::ScriptedRandom rng{{1, 262, 7},  {1, 262, 7},  {1, 262, 262}, {2, 4, 4},
                             {5, 7, 5},    {8, 12, 12},  {1, 10, 10},   {11, 31, 11},
                             {35, 89, 89}, {10, 25, 10}, {30, 60, 60},  {65, 95, 65}};
    drawQuestOffers(state, rng, lists);
    EXPECT_EQ(state.questOffers[1].place, "Place7");
    EXPECT_EQ(state.questOffers[2].place, "Place7");
    EXPECT_EQ(state.questOffers[3].days, 12);
    EXPECT_EQ(state.questOffers[3].danger, 89);
    EXPECT_EQ(state.questOffers[2].glory, 60);
    EXPECT_TRUE(rng.exhausted());

    // Danger and Glory can be drawn again by themselves. The same state is used, so the checks
    // below show that places and days stay as the full draw left them.
    test::ScriptedRandom again{{1, 10, 1},   {11, 31, 31}, {35, 89, 35},
                               {10, 25, 25}, {30, 60, 30}, {65, 95, 95}};
    drawQuestDangerGlory(state, again);
    EXPECT_EQ(state.questOffers[1].place, "Place7");
    EXPECT_EQ(state.questOffers[3].days, 12);
    EXPECT_EQ(state.questOffers[3].danger, 35);
    EXPECT_EQ(state.questOffers[3].glory, 95);
    EXPECT_TRUE(again.exhausted());
}

// Rolls count from 1 and items from 0. Roll 2 reads "Clan1" as roll 1 did and is refused, as is
// the next 1, so 3 gives the second name. For the third, 2 and 3 are refused by text and 4 is
// taken.
TEST(ClanNames, RedrawsCompareTextsNotItems)
{
    TextLists lists = test::fixtureLists();
    lists.clans.items[1] = lists.clans.items[0];  // items 1 and 2 read "Clan1"
    GameState state;
    test::ScriptedRandom rng{{1, 100, 1}, {1, 100, 2}, {1, 100, 1}, {1, 100, 3},
                             {1, 100, 2}, {1, 100, 3}, {1, 100, 4}};
    drawClanNames(state, rng, lists);
    EXPECT_EQ(state.dayLog.clanName[1], "Clan1");
    EXPECT_EQ(state.dayLog.clanName[2], "Clan3");
    EXPECT_EQ(state.dayLog.clanName[3], "Clan4");
    EXPECT_TRUE(rng.exhausted());
}

// With only two different texts in the list a third name cannot be found. The search has to give
// up and leave that slot empty, so code that reads the clan names must expect an empty one.
TEST(ClanNames, AListWithoutThreeDifferentNamesEndsInsteadOfDrawingForEver)
{
    TextLists lists = test::fixtureLists();
    for (std::string& item : lists.clans.items) item = "Same";
    // Index 50 is reached by roll 51.
    lists.clans.items[50] = "Other";
    GameState state;
    SeededRandom rng(3);
    drawClanNames(state, rng, lists);
    EXPECT_NE(state.dayLog.clanName[1], state.dayLog.clanName[2]);
    EXPECT_TRUE(state.dayLog.clanName[3].empty());
}

}  // namespace
}  // namespace corvale
