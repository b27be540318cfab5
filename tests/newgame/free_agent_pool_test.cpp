/*
 * Checks how refillFreeAgentPool writes a new season over an old pool. One test scripts the draws
 * with their ranges and results, so their order is checked together with the fields they end up
 * in; the other runs a seeded source and checks only limits. Draws go field by field over the five
 * agents, and later ones depend on earlier results: age decides on a bonus, wins set the range for
 * kills, and the stats decide the fee tests.
 */
#include <gtest/gtest.h>

#include "newgame/warrior_gen.h"
#include "state/game_state.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// The new season's pool, scripted draw by draw in the field-by-field order.
TEST(FreeAgentPool, RefillsEveryAgentKeepingTraitAndBody)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    for (FreeAgent& a : state.freeAgents) {
        a.name = "Old Agent";
        a.trait = "Loner: Tends to keep to himself and rarely interacts with others";
        a.heightFeet = 6;
        a.heightInches = 2;
        a.weight = 210;
        a.hairColor = "Red";
        a.eyeColor = "Green";
    }
    // An emptied slot has to be refilled like the others; the name check on agent 2 confirms it.
    state.freeAgents[2].name.clear();  // signed last season
    state.freeAgents[3].trait = "Glory Hound: kept";
    state.freeAgents[3].heightFeet = 7;
    state.freeAgents[3].weight = 333;
    state.freeAgents[3].hairColor = "Blonde";
    // Copied by value before the refill, since the pool is overwritten in place.
    const FreeAgent slot3 = state.freeAgents[3];

    // 27 and 28 lie on either side of the bonus limit; 22 and 42 are the ends of the age range.
    const int ages[] = {22, 27, 28, 42, 30};
    test::ScriptedRandom rng;
    for (int k = 1; k <= 5; ++k) rng.expect(1, 207, k);
    for (int k = 1; k <= 5; ++k) rng.expect(1, 223, 10 + k);
    for (int age : ages) rng.expect(22, 42, age);
    for (int k = 1; k <= 5; ++k) rng.expect(1, 90, 80 + k);
    for (int stat = 0; stat < 5; ++stat)
        for (int k = 1; k <= 5; ++k) rng.expect(30, 80, 40 + stat);
    for (int k = 1; k <= 5; ++k) rng.expect(20, 65, 20 + k);
    // Wins, then losses: the 1-3 bonus only past 27.
    for (int age : ages) {
        rng.expect(3, 10, 3);
        if (age > 27) rng.expect(1, 3, 3);
    }
    for (int age : ages) {
        rng.expect(2, 7, 2);
        if (age > 27) rng.expect(1, 3, 1);
    }
    // Kills from the final wins: 3 wins give 1 kill, 6 wins 1 or 2.
    for (int age : ages) {
        const int wins = age > 27 ? 6 : 3;
        // A step is worth 1/25 and kills are the whole part plus one: step 14 is 0.56 and gives 1,
        // step 29 is 1.16 and gives 2.
        rng.expect(0, 5 * wins - 1, 5 * wins - 1);
    }
    // Fees: agent 1 passes all six tests at the top step, agent 2 none, the others one each.
    for (int k = 1; k <= 5; ++k) {
        for (int test = 0; test < 6; ++test) {
            const bool pass = k == 1 || (k > 2 && test == 0);
            // A roll wins when it is no higher than the stat, so 1 wins and 100 loses against
            // stats of 21 to 44.
            rng.expect(1, 100, pass ? 1 : 100);
            if (pass) rng.expect(15, 40, k == 1 ? 40 : 15);
        }
    }

    refillFreeAgentPool(state, rng, lists);
    EXPECT_TRUE(rng.exhausted());

    const auto& pool = state.freeAgents;
    EXPECT_EQ(pool[1].name, "First1 Sur11");
    EXPECT_EQ(pool[2].name, "First2 Sur12");
    EXPECT_EQ(pool[5].firstName, "First5");
    EXPECT_EQ(state.ui.scratchIndex, 5);
    EXPECT_EQ(pool[2].age, 27);
    EXPECT_EQ(pool[2].careerWins, 3);
    EXPECT_EQ(pool[2].careerLosses, 2);
    EXPECT_EQ(pool[2].careerKills, 1);
    EXPECT_EQ(pool[3].age, 28);
    EXPECT_EQ(pool[3].careerWins, 6);
    EXPECT_EQ(pool[3].careerLosses, 3);
    EXPECT_EQ(pool[3].careerKills, 2);
    EXPECT_EQ(pool[4].portrait, 84);
    EXPECT_EQ(pool[4].strength, 40);
    EXPECT_EQ(pool[4].intangibles, 44);
    EXPECT_EQ(pool[4].potential, 24);
    // 250 + 6 x 40 = 490, while agent 3 with one low win gets 250 + 15 = 265.
    EXPECT_EQ(pool[1].signingFee, 490);
    EXPECT_EQ(pool[2].signingFee, 250);
    EXPECT_EQ(pool[3].signingFee, 265);

    EXPECT_EQ(pool[3].trait, slot3.trait);
    EXPECT_EQ(pool[3].heightFeet, 7);
    EXPECT_EQ(pool[3].heightInches, 2);
    EXPECT_EQ(pool[3].weight, 333);
    EXPECT_EQ(pool[3].hairColor, "Blonde");
    EXPECT_EQ(pool[3].eyeColor, "Green");
}

TEST(FreeAgentPool, FeesStayBetween250And490)
{
    const TextLists lists = test::fixtureLists();
    GameState state;
    SeededRandom rng(77);
    for (int round = 0; round < 200; ++round) {
        // Each round refills the pool left by the one before.
        refillFreeAgentPool(state, rng, lists);
        for (const FreeAgent& a : state.freeAgents) {
            ASSERT_FALSE(a.name.empty());
            ASSERT_GE(a.signingFee, 250);
            ASSERT_LE(a.signingFee, 490);
            ASSERT_GE(a.careerKills, 1);
            // Five wins allow steps 0 to 24, which stay below one whole, so the count is 1.
            if (a.careerWins <= 5) ASSERT_EQ(a.careerKills, 1);
        }
    }
}

}  // namespace
}  // namespace corvale
