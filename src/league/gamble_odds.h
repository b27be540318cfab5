#pragma once

// The odds of the next day's four league matches, drawn at every day end once the pairings
// stand, and by the new season for its first day.

#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// The underdog's bands after day one: "3 to 1" for rolls 1-80, "4 to 1" for 81-95, "5 to 1"
// for 96-100.
inline constexpr UnderdogBands LeagueUnderdogBands{80, 95};

// RivalMatch 1-4: the side with the higher combat rating (side A on a tie) gets a favourite's
// text by a roll 1-7, the other side an underdog's text by a roll 1-100; match by match.
void gambleodds(GameState& state, RandomSource& rng);

}  // namespace corvale
