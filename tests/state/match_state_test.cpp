/*
 * Checks that applyBrewMatchBonus reads the day's match type and the opponent index from the
 * state, and changes that one league warrior only when the type is exactly "brew".
 */
#include "state/match_state.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace corvale {
namespace {

TEST(BrewMatch, StrengthensOnlyTodaysOpponentOnABrewDay)
{
    GameState state;
    for (LeagueWarrior& w : state.league)
        w.strength = w.speed = w.agility = w.durability = w.intangibles = 50;
    state.match.opponentIndex = 7;
    state.calendar.matchType = "lion";
    applyBrewMatchBonus(state);
    EXPECT_EQ(state.league[7].strength, 50);
    // The match type is compared with its letter case, so a capital B gives no bonus.
    state.calendar.matchType = "Brew";
    applyBrewMatchBonus(state);
    EXPECT_EQ(state.league[7].strength, 50);
    state.calendar.matchType = "brew";
    applyBrewMatchBonus(state);
    // The four combat stats go from 50 to 75, while intangibles and the neighbour at index 6 stay
    // at 50.
    EXPECT_EQ(state.league[7].strength, 75);
    EXPECT_EQ(state.league[7].speed, 75);
    EXPECT_EQ(state.league[7].agility, 75);
    EXPECT_EQ(state.league[7].durability, 75);
    EXPECT_EQ(state.league[7].intangibles, 50);
    EXPECT_EQ(state.league[6].strength, 50);
}

}  // namespace
}  // namespace corvale
