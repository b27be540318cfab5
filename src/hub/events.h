#pragma once

// The day end's two events: a warrior suspended for a few days, and the King's reward for a
// completed Secret Mission.

#include "state/game_state.h"

namespace corvale {

// Whether the suspension event has anybody to choose: a roster warrior who is named, not away
// (days away 0 or less) and below 240 Intangibles (from 240 on, no roll ever accepts him).
bool canSuspendSomeone(const GameState& state);

}  // namespace corvale
