#pragma once

// healwar: every injury runs down by a day at each day end. A roster warrior may lose up to
// four days (a base day, the Fast Healer trait, the manager's Healing, the Secret Healer
// favour); a league warrior loses one. A cured warrior gets back what the injury took.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

void healwar(GameState& state, RandomSource& rng);

}  // namespace corvale
