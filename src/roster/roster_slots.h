#pragma once

// The two ways a roster slot changes hands. Every rule that lets a warrior go (release,
// death, retirement, a contract that runs out) empties the slot with emptyRosterSlot, and
// every rule that brings a warrior in (free agent, draft pick, new game) fills it with
// fillRosterSlot. Payouts, Memorial entries and the primary fighter stay with the caller.

#include <cstdint>

#include "state/game_state.h"

namespace corvale {

// Empties roster slot 1-3: no name (the slot is free), no weapon, energy 100, healthy,
// records, league points, brew intolerance and contract back to 0, no training plan, no
// quest or suspension, no brew today, and the slot's head-to-head row cleared. The other
// fields (portrait, age, stats, ...) keep the last warrior's values until the slot is filled.
// A favour's target slot that is emptied is no target any more (targetSlot 0), nor is it
// barred by Illegal Tactics any more (barredSlot 0).
void emptyRosterSlot(GameState& state, int slot);

// Puts a newcomer into roster slot 1-3. The newcomer's own fields (name, body, stats,
// records, contract, energy) are taken as given; everything a warrior only gains while on
// the roster starts fresh: no training plan or fee, no quest or suspension, healthy with no
// injury losses, no weapon, no brew today and no brew intolerance, no stat-gain marks of the
// day, and an empty head-to-head row. The favour in force gives him the boost of his slot
// (Blessing By a Priest's +3 on his five current stats).
void fillRosterSlot(GameState& state, int slot, const RosterWarrior& newcomer);

// Drops a warrior's training plan: the daily fee, the twelve plan values and the progress
// towards the next gains all go back to 0.
void clearTrainingPlan(RosterWarrior& w);

// What the school owes when a warrior under contract dies: half his salary for each season
// after the current one, the remainder dropped. Paid at a death in the arena, the gold never
// falls below 0 from it (a brew death pays it in full, settled at the day end).
std::int64_t deathContractPayout(const RosterWarrior& w);
void payDeathContract(GameState& state, const RosterWarrior& w);

// The six stat-gain marks of the day of roster slot 1-3 back to 0.
void clearGainMarks(GameState& state, int slot);

// Clears the head-to-head results of all three roster slots against league slot 1-9, for a
// league slot whose warrior has died or retired.
void clearHeadToHeadColumn(GameState& state, int leagueSlot);

// The first empty roster slot 1-3, or 0 when the roster is full.
int firstEmptyRosterSlot(const GameState& state);

// A warrior who could fight: in the slot and not away (an injured warrior still fights).
bool canFight(const RosterWarrior& w);
// Roster slot 1-3 could fight today: its warrior can fight and is not barred for the day by
// Illegal Tactics.
bool slotCanFight(const GameState& state, int slot);
// Somebody on the roster could fight today.
bool someoneCanFight(const GameState& state);

}  // namespace corvale
