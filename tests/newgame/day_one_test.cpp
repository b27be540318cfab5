/*
 * Tests the draws that set up a day: the match type, the pairings of the eight fighters other than
 * the opponent, the bribe offer and the betting odds. Most tests use a scripted generator whose
 * entries give a low bound, a high bound and the result, in the order the draws are made. Checking
 * exhausted() afterwards shows that no expected draw was left out.
 */
#include <gtest/gtest.h>

#include <set>

#include "newgame/day_one.h"
#include "state/game_state.h"
#include "state/tables.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

struct TypeCase {
    int roll;
    const char* key;
};

TEST(MatchType, AboveTwentyFiveIsOrdinaryWithOneDraw)
{
    GameState state;
    test::ScriptedRandom rng{{1, 100, 26}};
    drawMatchType(state, rng);
    EXPECT_EQ(state.calendar.matchType, "");
    EXPECT_TRUE(rng.exhausted());
}

TEST(MatchType, EachRollRangeGivesItsKey)
{
    for (TypeCase c : {TypeCase{1, "glory"}, TypeCase{3, "glory"}, TypeCase{4, "challenge"},
                       TypeCase{9, "flamesword"}, TypeCase{10, "brew"}, TypeCase{12, "brew"},
                       TypeCase{13, "lion"}, TypeCase{14, "lion"}, TypeCase{15, "royalguest"},
                       TypeCase{18, "greed"}, TypeCase{19, "greed"}, TypeCase{20, "endurance"},
                       TypeCase{21, "endurance"}, TypeCase{22, "suddendeath"}}) {
        GameState state;
        // 25 is the highest first roll that leads to a special match, as 26 gives none above; the
        // second draw, from 1 to 22, picks the key.
        test::ScriptedRandom rng{{1, 100, 25}, {1, 22, c.roll}};
        drawMatchType(state, rng);
        EXPECT_EQ(state.calendar.matchType, c.key) << c.roll;
        EXPECT_TRUE(rng.exhausted());
    }
    // The picture's name cannot be built from the key, and an ordinary day's empty key gives an
    // empty name.
    EXPECT_EQ(matchTypePicture("flamesword"), "flamingswordmatch.jpg");
    EXPECT_EQ(matchTypePicture(""), "");
}

TEST(LeaguePairings, AreAPermutationOfTheEightOthers)
{
    GameState state;
    SeededRandom rng(11);
    for (int i = 0; i < 3000; ++i) {
        state.match.opponentIndex = 1 + i % 9;
        drawLeaguePairings(state, rng);
        // A multiset keeps duplicates, so a fighter paired twice would make the comparison fail.
        std::multiset<int> sides;
        for (const RivalMatch& m : state.rivalMatches) {
            sides.insert(m.sideA);
            sides.insert(m.sideB);
        }
        std::multiset<int> expected;
        for (int s = 1; s <= 9; ++s)
            if (s != state.match.opponentIndex) expected.insert(s);
        ASSERT_EQ(sides, expected);
    }
}

TEST(LeaguePairings, RedrawsTheOpponentAndTakenSlots)
{
    GameState state;
    state.match.opponentIndex = 5;
    // The first 5 is the opponent and is drawn again; 1 is taken, its repeat rejected, and 2
    // completes match 1. Then 3, 4, 6 and 7 fill the two middle matches, the second 5 is rejected,
    // and 8 and 9 make match 4.
    test::ScriptedRandom rng{{1, 9, 5}, {1, 9, 1}, {1, 9, 1}, {1, 9, 2}, {1, 9, 3}, {1, 9, 4},
                             {1, 9, 6}, {1, 9, 7}, {1, 9, 5}, {1, 9, 8}, {1, 9, 9}};
    drawLeaguePairings(state, rng);
    EXPECT_EQ(state.rivalMatches[1].sideA, 1);
    EXPECT_EQ(state.rivalMatches[1].sideB, 2);
    EXPECT_EQ(state.rivalMatches[4].sideA, 8);
    EXPECT_EQ(state.rivalMatches[4].sideB, 9);
    EXPECT_TRUE(rng.exhausted());
}

TEST(BribeOffer, OnlyARollAboveTheIntangiblesMakesAnOffer)
{
    GameState state;
    state.match.opponentIndex = 4;
    state.league[4].intangibles = 60;
    // A roll equal to the intangibles makes no offer, and the amount is not drawn at all.
    test::ScriptedRandom equal{{1, 120, 60}};
    drawBribeOffer(state, equal);
    EXPECT_EQ(state.dayLedger.bribeOffer, 0);
    EXPECT_TRUE(equal.exhausted());
    test::ScriptedRandom above{{1, 120, 61}, {75, 400, 400}};
    drawBribeOffer(state, above);
    EXPECT_EQ(state.dayLedger.bribeOffer, 400);
    EXPECT_TRUE(above.exhausted());
    // The third argument replaces 120 as the top of the first roll; 75 and the 400 above are the
    // two ends of the offer's range.
    test::ScriptedRandom ownRange{{1, 150, 149}, {75, 400, 75}};
    drawBribeOffer(state, ownRange, 150);
    EXPECT_EQ(state.dayLedger.bribeOffer, 75);
}

TEST(Odds, FavouriteByRatingWithTiesToSideAAndDayOneBands)
{
    GameState state;
    // Only strength differs between the fighters, so it alone decides the favourite.
    for (int s = 1; s <= 9; ++s) state.league[s].strength = 10 * s;
    state.league[3].strength = 20;  // slots 2 and 3 tie
    const int pairs[4][2] = {{2, 3}, {1, 9}, {8, 4}, {5, 6}};
    for (int m = 1; m <= 4; ++m) {
        state.rivalMatches[m].sideA = pairs[m - 1][0];
        state.rivalMatches[m].sideB = pairs[m - 1][1];
    }
    // Each match takes two draws: 1 to 7 for the favourite's odds, then 1 to 100 for the other
    // side's. The second rolls sit at the band edges: 85 still gives "3 to 1", 86 and 95 give "4
    // to 1", and 96 gives "5 to 1".
    test::ScriptedRandom rng{{1, 7, 1}, {1, 100, 85}, {1, 7, 7}, {1, 100, 86},
                             {1, 7, 4}, {1, 100, 95}, {1, 7, 5}, {1, 100, 96}};
    drawDayOneOdds(state, rng);
    EXPECT_EQ(state.rivalMatches[1].oddsA, "0.5 to 1");  // tie: side A favourite
    EXPECT_EQ(state.rivalMatches[1].oddsB, "3 to 1");
    EXPECT_EQ(state.rivalMatches[2].oddsB, "2.5 to 1");  // side B stronger
    EXPECT_EQ(state.rivalMatches[2].oddsA, "4 to 1");
    EXPECT_EQ(state.rivalMatches[3].oddsA, "1 to 1");
    EXPECT_EQ(state.rivalMatches[3].oddsB, "4 to 1");
    EXPECT_EQ(state.rivalMatches[4].oddsB, "1.5 to 1");
    EXPECT_EQ(state.rivalMatches[4].oddsA, "5 to 1");
    EXPECT_TRUE(rng.exhausted());
    // Odds are stored as text, so each one drawn must also convert to a multiplier above zero.
    for (const RivalMatch& m : state.rivalMatches) {
        EXPECT_GT(oddsMultiplier(m.oddsA), 0);
        EXPECT_GT(oddsMultiplier(m.oddsB), 0);
    }
}

}  // namespace
}  // namespace corvale
