/*
 * Feeds the warrior generators scripted rolls and checks what they write for roster warriors,
 * league warriors and free agents. A script entry is lowest, highest and result, so a script fixes
 * the order and the ranges of the draws as well as their outcome. exhausted() at the end shows
 * that no scripted draw was left out. Fields a generator does not own are filled beforehand and
 * must come through unchanged.
 */
#include <gtest/gtest.h>

#include "newgame/warrior_gen.h"
#include "state/game_state.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// A height roll with the feet and the weight limits it must lead to.
struct BandCase {
    int roll;
    int feet;
    int weightMin;
    int weightMax;
};

class HeightBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(HeightBandTest, RollPicksFeetAndWeightRange)
{
    const BandCase c = GetParam();
    // The draws run height, weight, inches, hair, eyes. The weight entry takes its limits from the
    // case, so the band chosen by the first roll decides the second draw's range.
    test::ScriptedRandom rng{{1, 260, c.roll},
                             {c.weightMin, c.weightMax, c.weightMax},
                             {1, 11, 11},
                             {1, 5, 4},
                             {1, 5, 5}};
    RosterWarrior w;
    drawPhysique(w, rng);
    EXPECT_EQ(w.heightFeet, c.feet);
    EXPECT_EQ(w.weight, c.weightMax);
    EXPECT_EQ(w.heightInches, 11);
    EXPECT_EQ(w.hairColor, "Blonde");
    EXPECT_EQ(w.eyeColor, "Hazel");
    EXPECT_TRUE(rng.exhausted());
}

// Both ends of each band are tried. Of the 260 rolls, 40 give 4 feet, 160 give 5, 40 give 6 and 20
// give 7.
INSTANTIATE_TEST_SUITE_P(Edges, HeightBandTest,
                         ::testing::Values(BandCase{1, 4, 80, 190}, BandCase{40, 4, 80, 190},
                                           BandCase{41, 5, 90, 210}, BandCase{200, 5, 90, 210},
                                           BandCase{201, 6, 100, 250}, BandCase{240, 6, 100, 250},
                                           BandCase{241, 7, 150, 400}, BandCase{260, 7, 150, 400}));

TEST(RosterWarriorGeneration, DrawsInOrderAndCopiesBaseStatsLeavingTheRest)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    // Generation must leave these three alone; they are checked again at the end.
    state.roster[2].trait = "kept";
    state.roster[2].portrait = 7;
    state.roster[2].careerWins = 4;
    // Order of the draws: first name, surname, age, the five physique rolls, five stats,
    // potential. Height roll 100 falls in 41 to 200, which gives 5 feet and the weight range 90 to
    // 210.
    test::ScriptedRandom rng{{1, 207, 3},    {1, 223, 9},   {17, 21, 20}, {1, 260, 100},
                             {90, 210, 150}, {1, 11, 2},    {1, 5, 1},    {1, 5, 2},
                             {25, 75, 30},   {25, 75, 31},  {25, 75, 32}, {25, 75, 33},
                             {25, 75, 34},   {25, 195, 190}};
    generateRosterWarrior(state, rng, lists, 2, NewGameRosterRanges);
    const RosterWarrior& w = state.roster[2];
    EXPECT_EQ(w.name, "First3 Sur9");
    EXPECT_EQ(w.firstName, "First3");
    EXPECT_EQ(w.age, 20);
    EXPECT_EQ(w.heightFeet, 5);
    EXPECT_EQ(w.weight, 150);
    EXPECT_EQ(w.hairColor, "Black");
    EXPECT_EQ(w.eyeColor, "Brown");
    EXPECT_EQ(w.strength, 30);
    EXPECT_EQ(w.intangibles, 34);
    // The five stat rolls all differ, so a base stat copied from the wrong stat would show.
    EXPECT_EQ(w.baseStrength, 30);
    EXPECT_EQ(w.baseSpeed, 31);
    EXPECT_EQ(w.baseAgility, 32);
    EXPECT_EQ(w.baseDurability, 33);
    EXPECT_EQ(w.baseIntangibles, 34);
    EXPECT_EQ(w.potential, 190);
    EXPECT_EQ(w.trait, "kept");
    EXPECT_EQ(w.portrait, 7);
    EXPECT_EQ(w.careerWins, 4);
    EXPECT_TRUE(rng.exhausted());
}

TEST(LeagueWarriorGeneration, UsesTheCallersRangesAndLeavesThePortrait)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    state.league[9].portrait = 12;
    // In order: age 18 to 24, stats 40 to 90, potential 10 to 100. The script below asks for just
    // these ranges.
    const WarriorRanges successor{18, 24, 40, 90, 10, 100};
    // Nine draws: two names, age, five stats and potential. A league warrior gets no physique
    // rolls.
    test::ScriptedRandom rng{{1, 207, 207}, {1, 223, 223}, {18, 24, 24}, {40, 90, 40}, {40, 90, 50},
                             {40, 90, 60},  {40, 90, 70},  {40, 90, 90}, {10, 100, 10}};
    generateLeagueWarrior(state, rng, lists, 9, successor);
    const LeagueWarrior& w = state.league[9];
    EXPECT_EQ(w.name, "First207 Sur223");
    EXPECT_EQ(w.age, 24);
    // The rating adds up four stats, here 220, and leaves out the intangibles of 90.
    EXPECT_EQ(w.rating(), 40 + 50 + 60 + 70);
    EXPECT_EQ(w.intangibles, 90);
    EXPECT_EQ(w.potential, 10);
    EXPECT_EQ(w.portrait, 12);
    EXPECT_TRUE(rng.exhausted());
}

TEST(FreeAgentGeneration, VeteranGetsTwoSeparateBonusesAndFeeTestsCountEquality)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    state.freeAgents[1].trait = "kept";
    // From age 28 the wins and the losses each get a bonus draw of 1 to 3, made right after their
    // own: 10 + 3 = 13 wins, 7 + 1 = 8 losses. The kills draw comes after both, as its range
    // follows the final wins: 13 * 5 - 1 = 64.
    test::ScriptedRandom rng{{1, 207, 1},   {1, 223, 2},  {22, 42, 28},  // name, age 28
                             {30, 80, 50},  {30, 80, 60}, {30, 80, 70},
                             {30, 80, 80},  {30, 80, 30}, {20, 65, 40},  // potential
                             {3, 10, 10},   {1, 3, 3},                   // wins 13
                             {2, 7, 7},     {1, 3, 1},                   // losses 8
                             {0, 64, 64},                                // kills 1 + 64 / 25 = 3
                             {1, 100, 50},  {15, 40, 15},                // equal counts
                             {1, 100, 61},                               // above: nothing
                             {1, 100, 1},   {15, 40, 40},                //
                             {1, 100, 100},                              //
                             {1, 100, 31},                               //
                             {1, 100, 40},  {15, 40, 20}};               // potential 40
    generateFreeAgent(state, rng, lists, 1);
    const FreeAgent& a = state.freeAgents[1];
    EXPECT_EQ(a.name, "First1 Sur2");
    EXPECT_EQ(a.careerWins, 13);
    EXPECT_EQ(a.careerLosses, 8);
    EXPECT_EQ(a.careerKills, 3);
    // The fee starts at 250. Each stat and the potential is tested with a roll of 1 to 100, and a
    // roll no higher than the value adds 15 to 40. Here 50 against 50 adds 15, 1 against 70 adds
    // 40 and 40 against 40 adds 20, making 325.
    EXPECT_EQ(a.signingFee, 250 + 15 + 40 + 20);
    EXPECT_EQ(a.trait, "kept");
    EXPECT_TRUE(rng.exhausted());
}

TEST(FreeAgentGeneration, AgeTwentySevenGetsNoBonus)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    // At 27 the two bonus draws are not made at all. Every fee roll is one above its value, 81
    // against 80 and 66 against 65, so the fee stays at 250.
    test::ScriptedRandom rng{{1, 207, 1},  {1, 223, 2},  {22, 42, 27}, {30, 80, 80}, {30, 80, 80},
                             {30, 80, 80}, {30, 80, 80}, {30, 80, 80}, {20, 65, 65}, {3, 10, 5},
                             {2, 7, 2},    {0, 24, 24},  {1, 100, 81}, {1, 100, 81}, {1, 100, 81},
                             {1, 100, 81}, {1, 100, 81}, {1, 100, 66}};
    generateFreeAgent(state, rng, lists, 3);
    EXPECT_EQ(state.freeAgents[3].careerWins, 5);
    EXPECT_EQ(state.freeAgents[3].careerLosses, 2);
    EXPECT_EQ(state.freeAgents[3].careerKills, 1);
    EXPECT_EQ(state.freeAgents[3].signingFee, 250);
    EXPECT_TRUE(rng.exhausted());
}

TEST(FreeAgentKills, FollowTheWinsOverFiveRule)
{
    // 6 wins: one kill for 25 of 30 equally likely draws (x < 1 of [0, 1.2)), else two.
    test::ScriptedRandom rng{{0, 29, 24}, {0, 29, 25}, {0, 49, 49}, {0, 49, 0}};
    EXPECT_EQ(drawFreeAgentKills(rng, 6), 1);
    EXPECT_EQ(drawFreeAgentKills(rng, 6), 2);
    // Ten wins give 50 draws, 0 to 49: the top one makes 1 + 49 / 25 = 2 kills, the lowest makes
    // 1.
    EXPECT_EQ(drawFreeAgentKills(rng, 10), 2);
    EXPECT_EQ(drawFreeAgentKills(rng, 10), 1);
    // Up to five wins the highest draw is 5 * 5 - 1 = 24, and 24 / 25 is 0 in whole numbers, so
    // even the top draw leaves one kill.
    for (int wins = 3; wins <= 5; ++wins) {
        test::FixedRandom high(true);
        EXPECT_EQ(drawFreeAgentKills(high, wins), 1) << wins;
    }
    test::FixedRandom high(true);
    // Thirteen is the most wins a free agent can be given, 10 drawn and 3 as bonus, so three kills
    // is the upper limit.
    EXPECT_EQ(drawFreeAgentKills(high, 13), 3);
}

}  // namespace
}  // namespace corvale
