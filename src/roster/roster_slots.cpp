#include "roster/roster_slots.h"

#include "roster/favour_boost.h"
#include "state/match_state.h"

namespace corvale {

void clearTrainingPlan(RosterWarrior& w)
{
    w.trainingStrength = 0;
    w.trainingStrengthProgress = 0;
    w.trainingSpeed = 0;
    w.trainingSpeedProgress = 0;
    w.trainingAgility = 0;
    w.trainingAgilityProgress = 0;
    w.trainingDurability = 0;
    w.trainingDurabilityProgress = 0;
    w.trainingIntangibles = 0;
    w.trainingIntangiblesProgress = 0;
    w.trainingAllStats = 0;
    w.trainingAllStatsProgress = 0;
    w.trainingFee = 0;
}

namespace {

void clearQuest(RosterWarrior& w)
{
    w.daysAway = 0;
    w.questKind.clear();
    w.questDanger = 0;
    w.questGlory = 0;
}

void clearWeapon(RosterWarrior& w)
{
    w.weaponName.clear();
    w.weaponDamageMin = 0;
    w.weaponDamageMax = 0;
    w.weaponDurability = 0;
    w.weaponDurabilityMax = 0;
}

void clearBrew(RosterWarrior& w)
{
    w.brewIntolerance = 0;
    w.brewTaken = 0;
    for (const RosterCombatStat& f : RosterCombatStats) w.*f.brewBoost = 0;
}

void clearHeadToHead(GameState& state, int slot)
{
    for (HeadToHead& cell : state.headToHead[slot]) cell = HeadToHead{};
}

}  // namespace

void clearGainMarks(GameState& state, int slot)
{
    DayLedger& d = state.dayLedger;
    d.strengthGainMark[slot] = 0;
    d.speedGainMark[slot] = 0;
    d.agilityGainMark[slot] = 0;
    d.durabilityGainMark[slot] = 0;
    d.intangiblesGainMark[slot] = 0;
    d.allStatsGainMark[slot] = 0;
}

std::int64_t deathContractPayout(const RosterWarrior& w)
{
    if (w.contractSeasons <= 1) return 0;
    // Worked out in 64 bits so that no salary overflows it.
    return static_cast<std::int64_t>(w.contractSeasons - 1) * w.salary / 2;
}

void payDeathContract(GameState& state, const RosterWarrior& w)
{
    state.ludus.gold -= static_cast<double>(deathContractPayout(w));
    if (state.ludus.gold < 0) state.ludus.gold = 0;
}

void emptyRosterSlot(GameState& state, int slot)
{
    RosterWarrior& w = state.roster[slot];
    w.name.clear();
    w.energy = 100;
    w.leaguePoints = 0;
    w.seasonWins = 0;
    w.seasonLosses = 0;
    w.seasonKills = 0;
    w.careerWins = 0;
    w.careerLosses = 0;
    w.careerKills = 0;
    w.contractSeasons = 0;
    w.salary = 0;
    clearWeapon(w);
    clearInjury(w);
    clearBrew(w);
    // An empty slot must not go on costing a training fee or count as away.
    clearTrainingPlan(w);
    clearQuest(w);
    clearHeadToHead(state, slot);
    // The favour's target has gone: whoever signs into the slot never had its boost.
    if (state.activeFavor.targetSlot == slot) state.activeFavor.targetSlot = 0;
    // An Illegal Tactics bar goes with its warrior; whoever signs into the slot may fight.
    if (state.ludus.barredSlot == slot) state.ludus.barredSlot = 0;
}

void fillRosterSlot(GameState& state, int slot, const RosterWarrior& newcomer)
{
    RosterWarrior& w = state.roster[slot];
    w = newcomer;
    clearTrainingPlan(w);
    clearQuest(w);
    clearInjury(w);
    clearWeapon(w);
    clearBrew(w);
    clearHeadToHead(state, slot);
    clearGainMarks(state, slot);
    // A favour in force raises the newcomer as it raises the slot (Blessing By a Priest), so
    // its end takes back only what he was given.
    addToAllStats(w, favourStatBoost(state, slot), false);
}

void clearHeadToHeadColumn(GameState& state, int leagueSlot)
{
    for (int r = 1; r <= RosterSlots; ++r) state.headToHead[r][leagueSlot] = HeadToHead{};
}

int firstEmptyRosterSlot(const GameState& state)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (state.roster[slot].isEmpty()) return slot;
    return 0;
}

bool canFight(const RosterWarrior& w)
{
    return !w.isEmpty() && !w.isAway();
}

bool slotCanFight(const GameState& state, int slot)
{
    return state.roster.inRange(slot) && canFight(state.roster[slot]) &&
           state.ludus.barredSlot != slot;
}

bool someoneCanFight(const GameState& state)
{
    for (int slot = 1; slot <= RosterSlots; ++slot)
        if (slotCanFight(state, slot)) return true;
    return false;
}

}  // namespace corvale
