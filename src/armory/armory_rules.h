#pragma once

// The armory's rules: choosing a shop weapon, buying it into a warrior's empty hand, repairing
// a worn weapon and throwing one away. Each returns whether it acted; a refused action changes
// nothing.

#include "state/game_state.h"

namespace corvale {

inline constexpr int RepairGoldPerPoint = 25;

// Shop slot 1-4 can be chosen: it is for sale and the school's exact gold covers its price.
bool canSelectShopWeapon(const GameState& state, int k);

// Buys shop slot k into the hand of roster slot `row`: the warrior is there, his hand is
// empty and the gold still covers the price (a repair since the choice may have spent it).
// The weapon starts at full durability; the shop slot is sold.
bool buyWeapon(GameState& state, int k, int row);

// The gold a repair to full durability costs: 25 a missing point.
int repairCost(const RosterWarrior& w);

// Repairs the weapon of roster slot `row` to the durability it was bought with, when the
// warrior holds a worn weapon and the gold covers the cost.
bool repairWeapon(GameState& state, int row);

// Throws away the weapon of roster slot `row`: the hand is empty, the weapon's figures stay
// behind unused, nothing is refunded.
bool discardWeapon(GameState& state, int row);

}  // namespace corvale
