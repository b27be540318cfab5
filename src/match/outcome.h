#pragma once

// Booking the result of a match: records, league points, the manager's career, energy, the
// traits and favours that act on a result, the King's Secret Mission, the day's news keys,
// the box score's winner mark, head-to-head records and the championship seeds.

#include "match/attack_contract.h"

namespace corvale {

// The energy a match costs the fighter: 2-8, doubled after a win by Exhausted Rage at 6 WP or
// less, one less when a roll 1-220 is within his Durability, never below 1; energy stops at 0.
void matchEnergyLoss(GameState& state, RandomSource& rng, bool won);

// youwi: the player's warrior won (playerWon 1) or killed his opponent (2; the slot already
// holds the successor).
void youwi(MatchContext& ctx);
// hewin: the player's warrior lost (playerLost 1) or died (2).
void hewin(MatchContext& ctx);
// uphead: the head-to-head record of a loss or a death (called by hewin).
void uphead(GameState& state);

}  // namespace corvale
