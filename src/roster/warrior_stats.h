#pragma once

// The rules that change a roster warrior's stats for good or put the current values back after
// the day's boosts. A stat's fields are found by its name (Stat, currentStat, baseStat and the
// combat-stat table RosterCombatStats, in state/warriors.h).
//
// The base value of a stat is what the warrior has earned (training, development, quests,
// lasting losses). The current value is what he fights with: the base plus the school's owned
// stat upgrades, plus the favour boost his slot holds, plus whatever a brew or the Performance
// bonus adds today.

#include <cstdint>

#include "state/game_state.h"

namespace corvale {

// A loss never takes a stat below 0: the part of `change` that the lowest of the values it
// moves allows (nothing when that is already 0 or below). Gains pass whole.
int changeWithinFloor(int change, int lowest);

// A lasting change: base and current move by the same amount, a loss no further than the
// lasting value reaching 0: the lower of the two plus what an injury in force holds of the
// stat (taken from that injury loss once base or current is at 0, so healing gives back only
// what is left). Returns the change made to the lasting value.
int changeLastingStat(RosterWarrior& w, Stat s, int delta);

// What the school and the favour in force add to slot's current value of combat stat s on top
// of the base: the owned "allstats" upgrades, the owned upgrade of that one stat, and the
// favour boost the slot holds.
int lastingStatBonus(const GameState& state, int slot, Stat s);

// Strength, Speed, Agility and Durability of roster slot 1-3 back to base plus the lasting
// bonuses, so the day's boosts go and paid upgrades and a favour in force stay. Intangibles
// keeps its value. An out-of-range slot is left alone.
void restoreCurrentStats(GameState& state, int slot);

// A warrior can still improve only while his hidden development budget is above 0.
bool canGainStats(const RosterWarrior& w);

// Ends today's brew boost of every warrior who drank one (brewTaken above 0).
void endBrewBoosts(GameState& state);

}  // namespace corvale
