#include "roster/warrior_stats.h"

#include <algorithm>

#include "roster/favour_boost.h"
#include "roster/owned_upgrades.h"
#include "state/tables.h"

namespace corvale {

namespace {

// The points the injury in force took from the base of combat stat s (nullptr when healthy,
// and for Intangibles, which no injury touches).
std::int32_t* heldInjuryLoss(RosterWarrior& w, Stat s)
{
    if (w.isHealthy() || s == Stat::Intangibles) return nullptr;
    return &(w.*RosterCombatStats[static_cast<std::size_t>(s)].injuryLoss);
}

}  // namespace

int changeWithinFloor(int change, int lowest)
{
    if (change >= 0) return change;
    return std::max(change, -std::max(0, lowest));
}

int changeLastingStat(RosterWarrior& w, Stat s, int delta)
{
    // While an injury is in force, part of the stat is held by the injury and comes back when
    // it heals: the floor is taken against that whole lasting value. A loss comes off the
    // values he has now as far as they reach, and the rest off what the injury will give back.
    std::int32_t* held = heldInjuryLoss(w, s);
    const int now = std::min(baseStat(w, s), currentStat(w, s));
    const int heldPoints = held ? std::max(0, *held) : 0;
    const int applied = changeWithinFloor(delta, std::max(0, now) + heldPoints);
    const int fromNow = std::max(applied, -std::max(0, now));
    baseStat(w, s) += fromNow;
    currentStat(w, s) += fromNow;
    if (held) *held += applied - fromNow;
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
