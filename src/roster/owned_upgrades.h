#pragma once

// The ludus upgrades the school owns, as totals by kind, and the stat upgrades a warrior who
// joins the school receives.

#include <string_view>

#include "roster/warrior_stats.h"
#include "state/game_state.h"

namespace corvale {

inline constexpr std::string_view AllStatsUpgradeCode = "allstats";
// Summed into the player's hit and damage bonuses at each match set-up.
inline constexpr std::string_view HitUpgradeCode = "chancetohit";
inline constexpr std::string_view DamageUpgradeCode = "moredamage";

// The upgrade code that raises one stat ("onestatstr", ...); "" for Intangibles, which no
// upgrade raises on its own.
std::string_view statUpgradeCode(Stat s);

// The sum of the amounts of every owned upgrade of this kind (two of a kind both count).
int ownedUpgradeTotal(const GameState& state, std::string_view code);

// Every owned stat upgrade added once to the current stats of the warrior in roster slot 1-3
// (never the base): the "allstats" amounts to all five, each one-stat amount to its stat. For
// a warrior who joins after the purchases, once he is in his slot.
void addOwnedStatUpgrades(GameState& state, int slot);

}  // namespace corvale
