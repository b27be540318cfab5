#pragma once

// What the end of a match day does with the match itself: its leftovers cleared, the funeral
// notice taken, and the close of the player's semi-final. The regular day's end is in
// matchday/day_end.h.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// The orders, bleeding and box-score figures of the day's match back to 0, and the day's
// temporary boosts (a brew, the Performance bonus) taken off the primary fighter.
void clearMatchLeftovers(GameState& state);

// Whether a funeral notice is to be shown now; the notice is taken, so it shows once.
bool takeFuneralNotice(GameState& state);

// Without the day log to take the match over, its leftovers are cleared at once and the roster
// screen is asked to start an ambient track.
void clearMatchWithoutDayLog(GameState& state);

// After a semi-final: the box score and the bleeding cleared, and a won semi-final puts the
// player's warrior in the final. Returns the screen that comes next: "champ" (the final) after
// a win, "winner" (the champion) after a loss.
const char* finishSemiFinal(GameState& state);

}  // namespace corvale
