#include "state/match_state.h"

#include <algorithm>

#include "state/tables.h"
#include "state/world_tables.h"

namespace corvale {
namespace {

void addToCombatStats(LeagueWarrior& w, int points)
{
    w.strength += points;
    w.speed += points;
    w.agility += points;
    w.durability += points;
}

// One stat's share of the take-back: from the stat as far as it reaches 0, then from what the
// injury holds of it, and whatever neither covers from the stat after all.
void takeBackWithin(std::int32_t& stat, std::int32_t& held, bool injured)
{
    const int fromStat = std::min(BrewMatchBonus, std::max(0, static_cast<int>(stat)));
    const int fromInjury =
        injured ? std::min(BrewMatchBonus - fromStat, std::max(0, static_cast<int>(held))) : 0;
    stat -= BrewMatchBonus - fromInjury;
    held -= fromInjury;
}

}  // namespace

void applyBrewMatchBonus(GameState& state)
{
    if (state.calendar.matchType != MatchTypeBrew) return;
    const int opponent = state.match.opponentIndex;
    if (!SlotArray<LeagueWarrior, LeagueSlots>::inRange(opponent)) return;
    addToCombatStats(state.league[opponent], BrewMatchBonus);
    state.dayLedger.brewBonusSlot = opponent;
}

void takeBackBrewMatchBonus(LeagueWarrior& w)
{
    addToCombatStats(w, -BrewMatchBonus);
}

void endBrewMatchBonus(LeagueWarrior& w)
{
    const bool injured = !w.isHealthy();
    for (const LeagueCombatStat& f : LeagueCombatStats)
        takeBackWithin(w.*f.current, w.*f.injuryLoss, injured);
}

}  // namespace corvale
