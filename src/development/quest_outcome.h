#pragma once

// When a quest's outcome is due.

#include "state/game_state.h"

namespace corvale {

// True when roster slot 1-3 holds a warrior whose quest has run its days: days away 0 and a
// quest kind still set. False for an empty or out-of-range slot.
bool questOutcomeDue(const GameState& state, int slot);

}  // namespace corvale
