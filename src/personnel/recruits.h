#pragma once

// The five academy recruits of an off-season's draft.

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// Age 16-19, the five attributes 20-80 each, potential 15-190.
inline constexpr WarriorRanges AcademyRanges{16, 19, 20, 80, 15, 190};

// Replaces DraftRecruit 1 to 5, each step over the five recruits before the next: first names
// (into DayLog.generatedFirstNames 1-5), portraits 1-90, traits, surnames and so the names,
// ages, bodies (height band, weight, inches), looks (hair, eyes), Strength of all five, then
// Speed, Agility, Durability and Intangibles, potentials, scouting notes 1-116.
void generateRecruits(GameState& state, RandomSource& rng, const TextLists& lists);

}  // namespace corvale
