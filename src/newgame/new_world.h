#pragma once

// Building the whole world of a new game, after the manager has been named, has spent his
// rating points and has picked the season length.

#include "persistence/text_lists.h"
#include "state/random.h"

namespace corvale {

struct GameState;

// The values a new world starts day one with: day 1 of season 1, combat text at 3 seconds,
// 15 Influence, arena level 1, gold 1000-2000 (drawn), today's opponent 1-9 (drawn), every
// warrior "Healthy", and the roster on a one-season contract with full energy.
void setDayOneValues(GameState& state, RandomSource& rng);

// Generates the whole new world into a fresh game state, in this order: roster and
// free-agent portraits, shop weapons, upgrade offers, the day-one values, day one's match
// type, arena levels, the mission, the roster and league warriors, the free agents' names and
// ages, the traits, the rest of the free agents, brew offers, clan names, day one's league
// matches, favour offers, quest offers, the bribe offer, the odds and the "brew" bonus.
// The manager, his ratings and the season length are set before and are not touched; no
// field that no step writes is cleared.
void generateNewWorld(GameState& state, RandomSource& rng, const TextLists& lists);

}  // namespace corvale
