#pragma once

// healwar: every injury runs down by a day at each day end. A roster warrior may lose up to
// four days (a base day, the Fast Healer trait, the manager's Healing, the Secret Healer
// favour); a league warrior loses one. A cured warrior gets back what the injury took.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

void healwar(GameState& state, RandomSource& rng);

// The Secret Healer's day off an injury, in every healing of a roster warrior (the day end's
// and the new season's): a roll 1-1000, drawn whether the favour is in force or not, takes the
// day at 500 or less while "Sneak In a Secret Healer" is in force.
inline constexpr int SecretHealerRoll = 1000;
inline constexpr int SecretHealerMax = 500;
bool secretHealerDay(const GameState& state, RandomSource& rng);

}  // namespace corvale
