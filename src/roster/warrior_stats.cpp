#include "roster/warrior_stats.h"

#include <algorithm>

#include "armory/owned_upgrades.h"
#include "hub/favour_boost.h"

namespace corvale {

namespace {

template <typename W>
auto& currentField(W& w, Stat s)
{
    switch (s) {
        case Stat::Strength:
            return w.strength;
        case Stat::Speed:
            return w.speed;
        case Stat::Agility:
            return w.agility;
        case Stat::Durability:
            return w.durability;
        case Stat::Intangibles:
            break;
    }
    return w.intangibles;
}

template <typename W>
auto& baseField(W& w, Stat s)
{
    switch (s) {
        case Stat::Strength:
            return w.baseStrength;
        case Stat::Speed:
            return w.baseSpeed;
        case Stat::Agility:
            return w.baseAgility;
        case Stat::Durability:
            return w.baseDurability;
        case Stat::Intangibles:
            break;
    }
    return w.baseIntangibles;
}

}  // namespace

std::int32_t& currentStat(RosterWarrior& w, Stat s)
{
    return currentField(w, s);
}
std::int32_t currentStat(const RosterWarrior& w, Stat s)
{
    return currentField(w, s);
}
std::int32_t& currentStat(LeagueWarrior& w, Stat s)
{
    return currentField(w, s);
}
std::int32_t& baseStat(RosterWarrior& w, Stat s)
{
    return baseField(w, s);
}
std::int32_t baseStat(const RosterWarrior& w, Stat s)
{
    return baseField(w, s);
}

int changeWithinFloor(int change, int lowest)
{
    if (change >= 0) return change;
    return std::max(change, -std::max(0, lowest));
}

int changeLastingStat(RosterWarrior& w, Stat s, int delta)
{
    const int applied = changeWithinFloor(delta, std::min(baseStat(w, s), currentStat(w, s)));
    baseStat(w, s) += applied;
    currentStat(w, s) += applied;
    return applied;
}

int lastingStatBonus(const GameState& state, int slot, Stat s)
{
    return ownedUpgradeTotal(state, AllStatsUpgradeCode) +
           ownedUpgradeTotal(state, statUpgradeCode(s)) + favourStatBoost(state, slot);
}

void restoreCurrentStats(GameState& state, int slot)
{
    if (slot < 1 || slot > RosterSlots) return;
    RosterWarrior& w = state.roster[slot];
    for (Stat s : CombatStats)
        currentStat(w, s) = baseStat(w, s) + lastingStatBonus(state, slot, s);
}

bool canGainStats(const RosterWarrior& w)
{
    return w.potential > 0;
}

void endBrewBoosts(GameState& state)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (state.roster[slot].brewTaken > 0) restoreCurrentStats(state, slot);
}

}  // namespace corvale
