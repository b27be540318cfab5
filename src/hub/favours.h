#pragma once

// Buying one of the two favour offers with Influence.

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// Whether offer k (1 or 2) can be bought now: it is an offer, the school has its Influence
// cost, and no favour is in force.
bool canBuyFavour(const GameState& state, int k);

// Buys offer k: it becomes the favour in force (its cost paid, its days to run), the offer is
// emptied and the other one stays. Blessing By a Priest raises every occupied roster slot,
// Rig The Match lowers today's opponent by 5 on all five stats, and the target slot is drawn
// 1-3 (again while it names an empty slot and some slot holds a warrior) for Avenging Spirit
// and Unholy Vengeance, which raise it. False, with nothing changed and nothing drawn, when the
// offer cannot be bought.
bool buyFavour(GameState& state, RandomSource& rng, int k);

}  // namespace corvale
