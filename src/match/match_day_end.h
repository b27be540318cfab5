#pragma once

// What the end of a match day does with the match itself: its leftovers cleared, the funeral
// notice taken, and the close of the player's semi-final. The regular day's end is in
// matchday/day_end.h.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The day's temporary boosts end: the primary fighter's current stats go back to base plus what
// lasts (owned upgrades, the favour's boost) after a brew or the Performance bonus, every
// warrior who drank a brew today loses its boost, and the Performance bonus ends.
void cleanup(GameState& state);

// The match's own figures back to 0: the orders, the bleeding and the box-score figures (the
// two fighters' names stay for the report's heading).
void clearMatchFigures(GameState& state);

// Both of the above, for a close without the day log (the championship's).
void clearMatchLeftovers(GameState& state);

// Whether a funeral notice is to be shown now; the notice is taken, so it shows once.
bool takeFuneralNotice(GameState& state);

}  // namespace corvale
