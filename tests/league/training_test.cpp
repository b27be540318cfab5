/*
 * Runs a training day through trainw against a scripted list of random draws, so a case fixes the
 * ranges and the order in which numbers are taken. The gold must cover the sum of the fees before
 * anything happens; then the paying slots take their energy toll, and only after that are the
 * training categories rolled. The helpers build the draw lists in that same order, so a changed
 * draw order in trainw means changing them too.
 */
#include "league/training.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/tables.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using Draw = test::ScriptedRandom::Draw;

// Slot 1 trains Strength (normal, 25 gold a day) with 100 gold, Potential 50, energy 80,
// Durability 40, base and current Strength 30.
GameState trainingDay()
{
    GameState s;
    s.ludus.gold = 100;
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.trainingStrength = 1;
    w.trainingFee = 25;
    w.potential = 50;
    w.energy = 80;
    w.durability = w.baseDurability = 40;
    w.strength = w.baseStrength = 30;
    return s;
}

// Draws for one slot's energy loss: the points, 1 to 3, then a roll of 1 to 220 against the
// current durability. A roll at or below the durability spares one point, so with durability 40,
// toll(3, 41) costs the full 3.
std::vector<Draw> toll(int toll, int toughness)
{
    return {{1, 3, toll}, {1, 220, toughness}};
}
// d, p, q with no bonus (development 0, progress 0, q above the Potential), then r.
std::vector<Draw> roll(int r)
{
    // The first three draws are the highest of their ranges, so they stay above the development,
    // progress and Potential they are compared with. A draw at or below its value would call for a
    // further draw of 25 to 100 before the final roll, as the intensive case shows.
    return {{1, 50, 50}, {1, 100, 100}, {1, 200, 200}, {1, 1000, r}};
}
// Joins draw lists in the order they are taken. The left list is passed by value, so a chain of
// sums leaves its operands unchanged.
std::vector<Draw> operator+(std::vector<Draw> a, const std::vector<Draw>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TrainingCase {
    const char* name;
    // Null means that the starting day is used as it is; check is called without a null test, so
    // it must be set.
    void (*setup)(GameState&);
    std::vector<Draw> draws;
    void (*check)(const GameState&);
};

class Training : public ::testing::TestWithParam<TrainingCase> {};

TEST_P(Training, RunsTheDay)
{
    const TrainingCase& c = GetParam();
    GameState s = trainingDay();
    if (c.setup) c.setup(s);
    test::ScriptedRandom rng;
    for (const Draw& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    trainw(s, rng);
    // A draw left over means that trainw skipped a roll the case expects.
    EXPECT_TRUE(rng.exhausted());
    c.check(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Training,
    ::testing::Values(
        TrainingCase{"NobodyInTraining",
                     [](GameState& s) {
                         s.roster[1].trainingFee = 0;
                         s.roster[1].trainingStrength = 0;
                     },
                     {},
                     [](const GameState& s) {
                         EXPECT_DOUBLE_EQ(s.ludus.gold, 100);
                         EXPECT_EQ(s.roster[1].energy, 80);
                     }},
        TrainingCase{"GoldEqualToTheFeesPaysThemAll",
                     [](GameState& s) {
                         // The fees are 25 + 15 = 40, so gold equal to the sum is enough and
                         // leaves 0.
                         s.ludus.gold = 40;
                         s.roster[2].name = "Brutus";
                         s.roster[2].trainingFee = 15;  // a fee without a plan: toll, no roll
                     },
                     toll(1, 220) + toll(2, 1) + roll(1000) + std::vector<Draw>{{10, 25, 25}},
                     [](const GameState& s) {
                         EXPECT_DOUBLE_EQ(s.ludus.gold, 0);
                         EXPECT_EQ(s.roster[1].energy, 79);
                         EXPECT_EQ(s.roster[2].energy, 0);
                         // A failed roll adds a draw of 10 to 25 to the progress, here 0 + 25.
                         EXPECT_EQ(s.roster[1].trainingStrengthProgress, 25);
                     }},
        TrainingCase{"GoldOneShortStopsEverybody",
                     [](GameState& s) {
                         // One gold short of 40 stops both slots, even though slot 1's fee of 25
                         // could be paid alone.
                         s.ludus.gold = 39;
                         s.roster[2].trainingFee = 15;
                     },
                     {},
                     [](const GameState& s) {
                         EXPECT_DOUBLE_EQ(s.ludus.gold, 39);
                         EXPECT_EQ(s.roster[1].energy, 80);
                         EXPECT_EQ(s.roster[1].trainingStrengthProgress, 0);
                     }},
        TrainingCase{"NoPotentialPaysButRollsNothing",
                     [](GameState& s) {
                         // Without Potential the fee (100 - 25 = 75) and the toll (80 - 3 = 77)
                         // still apply, but the stored progress stays at 33.
                         s.roster[1].potential = 0;
                         s.roster[1].trainingStrengthProgress = 33;
                     },
                     toll(3, 41),
                     [](const GameState& s) {
                         EXPECT_DOUBLE_EQ(s.ludus.gold, 75);
                         EXPECT_EQ(s.roster[1].energy, 77);
                         EXPECT_EQ(s.roster[1].trainingStrengthProgress, 33);
                     }},
        TrainingCase{"EnergyNeverBelowZero", [](GameState& s) { s.roster[1].energy = 2; },
                     toll(3, 41) + roll(1000) + std::vector<Draw>{{10, 25, 10}},
                     [](const GameState& s) { EXPECT_EQ(s.roster[1].energy, 0); }},
        TrainingCase{"HighDurabilitySparesAPoint",
                     [](GameState& s) { s.roster[1].durability = 220; },
                     toll(1, 220) + roll(1000) + std::vector<Draw>{{10, 25, 10}},
                     [](const GameState& s) { EXPECT_EQ(s.roster[1].energy, 80); }},
        TrainingCase{"LowestChanceIs200", nullptr,
                     toll(1, 100) + roll(200) + std::vector<Draw>{{1, 100, 11}, {1, 100, 61}},
                     [](const GameState& s) {
                         // A roll of 200 just succeeds. Two draws then settle the size and the
                         // cost of the gain: 11 is one too high for a gain of 2, and 61 is one too
                         // high to use up a point of Potential.
                         EXPECT_EQ(s.roster[1].baseStrength, 31);
                         EXPECT_EQ(s.roster[1].strength, 31);
                         EXPECT_EQ(s.dayLedger.strengthGainMark[1], 1);
                         EXPECT_EQ(s.roster[1].potential, 50);
                     }},
        TrainingCase{"RollAboveTheChanceFails",
                     [](GameState& s) { s.roster[1].trainingStrengthProgress = 40; },
                     toll(1, 100) + roll(201) + std::vector<Draw>{{10, 25, 17}},
                     [](const GameState& s) {
                         // A roll of 201 fails under the same plan, so only the progress grows, 40
                         // + 17 = 57.
                         EXPECT_EQ(s.roster[1].trainingStrengthProgress, 57);
                         EXPECT_EQ(s.roster[1].strength, 30);
                         EXPECT_EQ(s.dayLedger.strengthGainMark[1], 0);
                     }},
        TrainingCase{"AllThreeBonusesOnIntensive",
                     [](GameState& s) {
                         // Progress 100, Potential 200 and development 20 equal their draws, and
                         // equality counts. Three bonus draws of 100 follow, and with them a roll
                         // of 600 succeeds.
                         s.roster[1].trainingStrength = 2;
                         s.roster[1].trainingFee = 50;
                         s.roster[1].trainingStrengthProgress = 100;
                         s.roster[1].potential = 200;
                         s.manager.development = 20;
                     },
                     toll(1, 100) + std::vector<Draw>{{1, 50, 20},
                                                      {1, 100, 100},
                                                      {1, 200, 200},
                                                      {25, 100, 100},
                                                      {25, 100, 100},
                                                      {25, 100, 100},
                                                      {1, 1000, 600},
                                                      {1, 100, 10},
                                                      {1, 100, 60}},
                     [](const GameState& s) {
                         EXPECT_EQ(s.roster[1].baseStrength, 32);  // a gain of 2
                         // The mark does not carry the size of the gain: it is 1 here as it is for
                         // a gain of 1.
                         EXPECT_EQ(s.dayLedger.strengthGainMark[1], 1);
                         EXPECT_EQ(s.roster[1].trainingStrengthProgress, 0);
                         EXPECT_EQ(s.roster[1].potential, 199);
                     }},
        TrainingCase{"AllStatsGainOfTwo",
                     [](GameState& s) {
                         RosterWarrior& w = s.roster[1];
                         w.trainingStrength = 0;
                         w.trainingAllStats = 2;
                         w.trainingFee = 300;
                         // The starting 100 gold would not cover the fee of 300, and the day would
                         // then do nothing.
                         s.ludus.gold = 300;
                         w.intangibles = w.baseIntangibles = 10;
                     },
                     toll(1, 100) + roll(400) + std::vector<Draw>{{1, 100, 5}},
                     [](const GameState& s) {
                         const RosterWarrior& w = s.roster[1];
                         EXPECT_EQ(w.strength, 32);
                         EXPECT_EQ(w.baseStrength, 32);
                         EXPECT_EQ(w.baseIntangibles, 12);
                         EXPECT_EQ(w.durability, 42);
                         EXPECT_EQ(s.dayLedger.allStatsGainMark[1], 2);
                         // Only one draw follows the successful all-stats roll, yet the gain still
                         // costs a point of Potential.
                         EXPECT_EQ(w.potential, 49);
                     }},
        TrainingCase{"SpendingTheLastPotentialStopsLaterCategories",
                     [](GameState& s) {
                         // Strength is rolled before Speed and its gain uses up the only point,
                         // since a draw of 60 still costs one. Speed then gets no roll and keeps
                         // its progress of 12.
                         s.roster[1].potential = 1;
                         s.roster[1].trainingSpeed = 1;
                         s.roster[1].trainingSpeedProgress = 12;
                         s.roster[1].trainingFee = 50;
                     },
                     toll(1, 100) + roll(1) + std::vector<Draw>{{1, 100, 50}, {1, 100, 60}},
                     [](const GameState& s) {
                         EXPECT_EQ(s.roster[1].potential, 0);
                         EXPECT_EQ(s.roster[1].trainingSpeedProgress, 12);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The rolls go category by category and, within a category, slot by slot, after the tolls of both
// slots. Looping over the slots first would hand slot 1's Durability the second set of draws, and
// its progress would end at 11 instead of 12.
TEST(Training, EverySlotAndCategoryIsRolledInCategoryOrder)
{
    GameState s = trainingDay();
    s.ludus.gold = 1000;
    s.roster[3].name = "Gaius";
    s.roster[3].potential = 50;
    s.roster[3].trainingStrength = 1;
    s.roster[3].trainingAgility = 1;
    s.roster[3].trainingFee = 50;
    s.roster[1].trainingDurability = 1;
    s.roster[1].trainingFee = 50;
    test::ScriptedRandom rng;
    auto add = [&](const std::vector<Draw>& draws) {
        for (const Draw& d : draws) rng.expect(d.lo, d.hi, d.value);
    };
    add(toll(1, 100) + toll(1, 100));
    add(roll(1000) + std::vector<Draw>{{10, 25, 10}});             // Strength, slot 1
    add(roll(1000) + std::vector<Draw>{{10, 25, 11}});             // Strength, slot 3
    add(roll(1) + std::vector<Draw>{{1, 100, 50}, {1, 100, 61}});  // Agility, slot 3 gains
    add(roll(1000) + std::vector<Draw>{{10, 25, 12}});  // Durability, slot 1 still rolled
    trainw(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.dayLedger.agilityGainMark[3], 1);
    EXPECT_EQ(s.roster[1].trainingDurabilityProgress, 12);
}

}  // namespace
}  // namespace corvale
