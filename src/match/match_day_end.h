#pragma once

// What the end of a match day does with the match once the box score has been seen, until the
// day hub takes the day end over: the match rewards, the leftovers of the match cleared, and
// the Illegal Tactics bar.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The Influence of a won match: a roll 1-2, 2 more in a "royalguest" match, kept in
// MatchState.influenceGained and added to Ludus.influence. Nothing after a loss.
void payMatchRewards(GameState& state, RandomSource& rng);

// The orders, bleeding and box-score figures of the day's match back to 0, and the day's
// temporary boosts (a brew, the Performance bonus) taken off the primary fighter.
void clearMatchLeftovers(GameState& state);

// Illegal Tactics keeps the warrior it fired for out of the next day's match and gives him
// back the day after.
void applyIllegalTacticsBar(GameState& state);

// Whether a funeral notice is to be shown now; the notice is taken, so it shows once.
bool takeFuneralNotice(GameState& state);

// Without the day log to take the match over, its leftovers are cleared at once and the roster
// screen is asked to start an ambient track.
void clearMatchWithoutDayLog(GameState& state);

// The last step of a regular match day: the day's match type cleared and the Illegal Tactics
// bar applied.
void closeRegularMatchDay(GameState& state);

}  // namespace corvale
