/*
 * Totals the owned upgrades by code and applies the stat ones to a single warrior.
 */
#include "roster/owned_upgrades.h"

namespace corvale {

std::string_view statUpgradeCode(Stat s)
{
    switch (s) {
        case Stat::Strength:
            return "onestatstr";
        case Stat::Speed:
            return "onestatspe";
        case Stat::Agility:
            return "onestatagi";
        case Stat::Durability:
            return "onestatdur";
        case Stat::Intangibles:
            break;
    }
    return "";
}

int ownedUpgradeTotal(const GameState& state, std::string_view code)
{
    // Intangibles has an empty code and so gets nothing of its own.
    if (code.empty()) return 0;
    int total = 0;
    for (const OwnedUpgrade& u : state.ownedUpgrades)
        if (u.kind == code) total += u.amount;
    return total;
}

void addOwnedStatUpgrades(GameState& state, int slot)
{
    if (slot < 1 || slot > RosterSlots) return;
    RosterWarrior& w = state.roster[slot];
    // The purchase raised all five stats with "allstats"; the newcomer gets the same.
    const int all = ownedUpgradeTotal(state, AllStatsUpgradeCode);
    // With "allstats" amounts of 1 and 1 and a "onestatstr" of 2, Strength gains 4 and the others
    // 2. A second call would add it all again.
    for (Stat s : AllStats) currentStat(w, s) += all + ownedUpgradeTotal(state, statUpgradeCode(s));
}

}  // namespace corvale
