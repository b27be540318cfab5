/*
 * Draws the league's odds through drawOdds, using the bands for later days.
 */
#include "league/gamble_odds.h"

#include "newgame/day_one.h"

namespace corvale {

void gambleodds(GameState& state, RandomSource& rng)
{
    drawOdds(state, rng, LeagueUnderdogBands);
}

}  // namespace corvale
