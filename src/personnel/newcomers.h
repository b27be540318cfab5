#pragma once

// Warriors who join the school: an academy recruit drafted at a season's end and a free agent
// signed during a season. Both come in through joinRoster.

#include <array>
#include <string>

#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

inline constexpr int DraftSalary = 100;  // one season, paid at the draft

// A newcomer joins the first empty roster slot: his five attributes become his base values
// too, he comes rested (energy 100, no days away), unsettled, with nothing of the slot's last
// occupant (fillRosterSlot), and every owned stat upgrade is added to his current values
// (addOwnedStatUpgrades). A primary-fighter mark left on that slot is cleared, so the player
// chooses the new primary himself. Returns the slot, or 0 with nothing written when the
// roster is full.
int joinRoster(GameState& state, RosterWarrior newcomer);

// One row of the academy draft: the recruit's name, "Age: 17", his five attributes and the
// scout's note. His body, looks, trait and portrait are for his card; the potential is never
// shown.
struct DraftRow {
    std::string name;
    std::string age;
    std::array<std::string, 5> stats;
    std::string note;
};
struct DraftView {
    std::string gold;  // grouped, no decimals
    std::array<DraftRow, DraftRecruitSlots> rows;
};
DraftView draftView(const GameState& state);

// Drafts recruit 1-5: he joins on one season at 100 gold, paid at once; the recruit's entry
// stays as it is. Returns the slot, or 0 with nothing changed (no such recruit, a full
// roster, less than 100 gold).
int draftRecruit(GameState& state, int recruit);

// One row of the free-agent pool.
struct PoolRow {
    bool shown = false;     // the entry holds an agent
    bool signable = false;  // the sign picture
    std::string nameLine;   // "Titus Arvo  12-8-3", the career record
    std::string feeLine;    // "Signing Fee: 310 Gold", the price signingPrice charges
    std::string age;
    std::array<std::string, 5> stats;
};
using PoolView = std::array<PoolRow, FreeAgentSlots>;

// With nobody on the roster able to fight (no warrior at all, or every one away on a quest or
// suspension or barred for the day) no day could begin and the days away would never run
// down, so the pool then offers its cheapest agent (lowest fee, lowest entry on a tie)
// whatever the gold, while a slot is free. 0 while somebody can fight, with no free slot, or
// with an empty pool.
int rescueAgent(const GameState& state);

// The rescue with an empty pool too (every agent signed this season): one free agent is drawn
// into entry 1 as a new game draws them, his portrait first, then generateFreeAgent, his body
// and looks, his trait, so that a season can always go on. Returns the rescue agent, 0 when no
// rescue is due (somebody can fight, or no slot is free); an agent already in the pool is
// offered as he is.
int drawRescueAgent(GameState& state, RandomSource& rng, const TextLists& lists);

// What signing agent 1-5 costs: his fee, or for the rescue agent the fee capped at the gold
// and never below 0.
int signingPrice(const GameState& state, int agent);

// The pool: a row per agent; an agent can be signed while a slot is empty and his fee is at
// most the gold, or when he is the rescue agent.
PoolView freePoolView(const GameState& state);

// Signs agent 1-5 into the first empty slot: one season at a salary of his fee, his career
// record kept, his pool entry emptied (its other fields stay) and signingPrice paid. Returns
// the slot, or 0 with nothing changed when the pool does not offer him.
int signFreeAgent(GameState& state, int agent);

}  // namespace corvale
