#pragma once

// The manager's Performance bonus at the start of a match and the lion's swipe at the end of
// each round of a "lion" match. (The two bleeding procedures are part of the attack contract.)

#include "match/attack_contract.h"

namespace corvale {

// perbo: a roll 1-40 at most Manager.performance fires it: one percentage 10-30 of each of
// the fighter's base Strength, Speed, Agility and Durability (remainder dropped) is added to
// the current stat and kept in MatchState.performanceBonus; performanceBonusActive := 1.
// Called after the speed ratings are fixed, so it does not move them.
void perbo(GameState& state, RandomSource& rng);

// lionround: "lion.wav"; a roll 1-100 picks the player's warrior (at most 50) or the
// opponent; a swipe of 2-12 is shown on the commentary and taken off that side's WP (it may
// fall to 0 or below: the driver judges it next round); then the commentary wait.
void lionround(MatchContext& ctx);

}  // namespace corvale
