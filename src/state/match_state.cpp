#include "state/match_state.h"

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

}  // namespace corvale
