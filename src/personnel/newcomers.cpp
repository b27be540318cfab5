/*
 * Turns academy recruits and free agents into roster warriors, and works out which agents can be
 * signed and at what price. Both routes copy the shared fields with newcomerFrom, add the salary
 * and hand the result to joinRoster, which writes the slot. The rescue rule is worked out afresh
 * from the current roster and pool at each call, so a price has to be read before the signing
 * changes either.
 */
#include "personnel/newcomers.h"

#include <algorithm>

#include "newgame/traits.h"
#include "newgame/warrior_gen.h"
#include "roster/owned_upgrades.h"
#include "roster/roster_slots.h"
#include "state/number_format.h"
#include "state/tables.h"
#include "state/world_tables.h"

namespace corvale {
namespace {

// The fields a recruit and an agent share.
template <typename From>
RosterWarrior newcomerFrom(const From& f)
{
    // The base values, energy and days away are left to joinRoster; the salary, and an agent's
    // career record, are left to the caller.
    RosterWarrior w;
    w.name = f.name;
    w.portrait = f.portrait;
    w.age = f.age;
    w.heightFeet = f.heightFeet;
    w.heightInches = f.heightInches;
    w.weight = f.weight;
    w.hairColor = f.hairColor;
    w.eyeColor = f.eyeColor;
    w.trait = f.trait;
    w.strength = f.strength;
    w.speed = f.speed;
    w.agility = f.agility;
    w.durability = f.durability;
    w.intangibles = f.intangibles;
    w.potential = f.potential;
    w.injury = std::string(InjuryHealthy);
    w.contractSeasons = 1;
    return w;
}

}  // namespace

int joinRoster(GameState& state, RosterWarrior w)
{
    const int slot = firstEmptyRosterSlot(state);
    if (slot == 0) return 0;
    // Copied before addOwnedStatUpgrades runs, so the base values hold his own attributes without
    // the school's upgrades.
    w.baseStrength = w.strength;
    w.baseSpeed = w.speed;
    w.baseAgility = w.agility;
    w.baseDurability = w.durability;
    w.baseIntangibles = w.intangibles;
    w.energy = 100;
    w.daysAway = 0;
    w.contractSettled = 0;
    fillRosterSlot(state, slot, w);
    // Needs the slot filled first, since it works on the warrior in the state and not on the local
    // w.
    addOwnedStatUpgrades(state, slot);
    if (state.ludus.primarySlot == slot) state.ludus.primarySlot = 0;
    return slot;
}

DraftView draftView(const GameState& state)
{
    DraftView view;
    view.gold = goldText(state.ludus.gold);
    for (int k = 1; k <= DraftRecruitSlots; ++k) {
        const DraftRecruit& d = state.draftRecruits[k];
        DraftRow& row = view.rows[static_cast<std::size_t>(k - 1)];
        row.name = d.name;
        row.age = "Age: " + std::to_string(d.age);
        const std::array<int, 5> values = {d.strength, d.speed, d.agility, d.durability,
                                           d.intangibles};
        for (std::size_t i = 0; i < values.size(); ++i) row.stats[i] = std::to_string(values[i]);
        row.note = d.scoutingNote;
    }
    return view;
}

int draftRecruit(GameState& state, int recruit)
{
    if (!state.draftRecruits.inRange(recruit)) return 0;
    const DraftRecruit& d = state.draftRecruits[recruit];
    // All refusals come before any change, the full roster included, so joinRoster below finds a
    // slot. Exactly 100 gold is enough and leaves 0.
    if (d.isEmpty() || state.ludus.gold < DraftSalary || firstEmptyRosterSlot(state) == 0) return 0;
    RosterWarrior w = newcomerFrom(d);
    w.salary = DraftSalary;
    const int slot = joinRoster(state, w);
    state.ludus.gold -= DraftSalary;
    return slot;
}

int rescueAgent(const GameState& state)
{
    if (someoneCanFight(state) || firstEmptyRosterSlot(state) == 0) return 0;
    int best = 0;
    for (int k = 1; k <= FreeAgentSlots; ++k) {
        const FreeAgent& a = state.freeAgents[k];
        if (a.isEmpty()) continue;
        // The strict comparison keeps the lower entry on a tie: fees of 300, 210 and 210 give
        // entry 2.
        if (best == 0 || a.signingFee < state.freeAgents[best].signingFee) best = k;
    }
    return best;
}

int drawRescueAgent(GameState& state, RandomSource& rng, const TextLists& lists)
{
    if (someoneCanFight(state) || firstEmptyRosterSlot(state) == 0) return 0;
    // Past this point a rescue is due and the pool is empty, so writing entry 1 overwrites no
    // agent on offer.
    if (const int agent = rescueAgent(state); agent != 0) return agent;
    constexpr int Entry = 1;
    FreeAgent& a = state.freeAgents[Entry];
    a.portrait = static_cast<std::int16_t>(rng.randomInt(1, PortraitCount));
    generateFreeAgent(state, rng, lists, Entry);
    drawPhysique(a, rng);
    // fatrait is given no entry number, so the entry is put here just before the call. Any earlier
    // hand-over value is lost.
    state.ui.handOverValue = Entry;
    fatrait(state, rng);
    return rescueAgent(state);
}

// The agent number is not checked here and must be a valid pool entry.
int signingPrice(const GameState& state, int agent)
{
    const int fee = state.freeAgents[agent].signingFee;
    if (agent != rescueAgent(state)) return fee;
    // Compared as doubles before the cast, so a very large gold amount never reaches int. For the
    // rescue agent a fee of 310 with 120.75 gold gives 120, and negative gold gives 0.
    const double capped = std::min(static_cast<double>(fee), state.ludus.gold);
    return std::max(0, static_cast<int>(capped));
}

PoolView freePoolView(const GameState& state)
{
    PoolView view;
    const bool room = firstEmptyRosterSlot(state) != 0;
    const int rescue = rescueAgent(state);
    for (int k = 1; k <= FreeAgentSlots; ++k) {
        const FreeAgent& a = state.freeAgents[k];
        PoolRow& row = view[static_cast<std::size_t>(k - 1)];
        if (a.isEmpty()) continue;
        row.shown = true;
        // The rescue agent skips the gold test but not the need for a free slot.
        row.signable = room && (a.signingFee <= state.ludus.gold || k == rescue);
        row.nameLine = a.name + "  " + recordText(a.careerWins, a.careerLosses, a.careerKills);
        // The price the signing charges: the rescue agent's fee is capped at the gold.
        row.feeLine = "Signing Fee: " + std::to_string(signingPrice(state, k)) + " Gold";
        row.age = std::to_string(a.age);
        const std::array<int, 5> values = {a.strength, a.speed, a.agility, a.durability,
                                           a.intangibles};
        for (std::size_t i = 0; i < values.size(); ++i) row.stats[i] = std::to_string(values[i]);
    }
    return view;
}

int signFreeAgent(GameState& state, int agent)
{
    if (!state.freeAgents.inRange(agent)) return 0;
    // Uses the view's own flag, so the screen and the signing follow one rule.
    if (!freePoolView(state)[static_cast<std::size_t>(agent - 1)].signable) return 0;
    FreeAgent& a = state.freeAgents[agent];
    // Read before joinRoster: once he is on the roster, rescueAgent may no longer name him, and
    // the full fee would be charged.
    const int price = signingPrice(state, agent);
    RosterWarrior w = newcomerFrom(a);
    w.careerWins = a.careerWins;
    w.careerLosses = a.careerLosses;
    w.careerKills = a.careerKills;
    // The salary is the full fee even when the price was capped: a rescue agent with a fee of 310
    // may cost 120 now but still has a salary of 310.
    w.salary = a.signingFee;
    const int slot = joinRoster(state, w);
    // Cleared only after newcomerFrom has copied the name, as a refers to the pool entry itself.
    a.name.clear();
    state.ludus.gold -= price;
    return slot;
}

}  // namespace corvale
