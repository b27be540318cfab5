#pragma once

// The stat boost a favour in force gives the school's warriors, and the end of a favour.
// The boost belongs to the slot while the favour is named: it is worked out from ActiveFavor
// alone, so nothing else needs saving, and the end takes back exactly what each slot holds.

#include "state/game_state.h"

namespace corvale {

inline constexpr int BlessingBoost = 3;
inline constexpr int AvengingSpiritBoost = 15;
inline constexpr int UnholyVengeanceBoost = 30;

// Points the favour in force adds to each of the five current stats of roster slot 1-3: 3 for
// every occupied slot under Blessing By a Priest, 15 or 30 for the target slot under Avenging
// Spirit or Unholy Vengeance, else 0. An empty or out-of-range slot holds nothing.
int favourStatBoost(const GameState& state, int slot);

// Each occupied slot gains its favourStatBoost on its five current stats, or (takeBack) loses
// it again.
void giveFavourBoosts(GameState& state);
void takeBackFavourBoosts(GameState& state);

// Ends the favour in force: each occupied slot loses exactly its favourStatBoost on its five
// current stats, then the favour's name and both offers' Influence costs are cleared.
void endFavour(GameState& state);

}  // namespace corvale
