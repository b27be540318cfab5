#pragma once

// The growth and decline of every warrior at the start of a season, by his new age: the
// school's three warriors (each change to current and base alike, reported in one line per
// warrior) and the nine league warriors (potential first, then the four combat stats).

#include <array>
#include <string>

#include "state/game_state.h"
#include "state/random.h"
#include "state/world_tables.h"

namespace corvale {

// One outcome of a stat roll 1-100: the rolls above the previous outcome's rollMax up to this
// one change the stat by `change` (0 = no change). A positive change is a gain.
struct StatOutcome {
    int rollMax;
    int change;
};
// The outcomes of one band, ascending; the last one ends at 100.
using StatOutcomes = std::array<StatOutcome, 5>;

// How a roster warrior's potential moves in a band, by p = randomInt(1, 200) and the band's d:
enum class RosterPotentialRule {
    RiseOnRoll,        // p <= potential: + d; otherwise unchanged
    RiseOrFallOnRoll,  // p <= potential: + d; otherwise - d
    FallOnMissedRoll,  // p > potential: - d; otherwise unchanged
    FallToZero,        // - d, then raised to 0 if below
};

// One band of DevelopmentByAge: the ages it holds and the rules of both halves.
struct DevelopmentBand {
    int ageMax;  // the band holds the ages above the previous band's ageMax up to this
    RosterPotentialRule rosterPotentialRule;
    Range rosterPotentialStep;  // d of the roster's potential rule
    Range leaguePotentialLoss;  // d the league loses, floored at 0
    StatOutcomes rosterStats;
    StatOutcomes leagueStats;
};

inline constexpr int DevelopmentStatRoll = 100;  // each stat's roll r is 1..100
inline constexpr int RosterPotentialRoll = 200;  // the roster's potential roll p is 1..200

// The declining bands' stat outcomes, the same for the school and the league.
inline constexpr StatOutcomes VeteranStats = {{{10, 2}, {20, 1}, {50, -1}, {60, -2}, {100, 0}}};
inline constexpr StatOutcomes AgeingStats = {{{20, -2}, {50, -1}, {100, 0}, {100, 0}, {100, 0}}};
inline constexpr StatOutcomes ElderStats = {{{10, -3}, {30, -2}, {60, -1}, {100, 0}, {100, 0}}};

// DevelopmentByAge: 25 or less, 26-33, 34-45, 46-60, 61 or more.
inline constexpr std::array<DevelopmentBand, 5> DevelopmentByAge = {{
    {25,
     RosterPotentialRule::RiseOnRoll,
     {1, 3},
     {1, 4},
     {{{40, 2}, {74, 1}, {100, 0}, {100, 0}, {100, 0}}},
     {{{20, 3}, {49, 2}, {100, 0}, {100, 0}, {100, 0}}}},
    {33,
     RosterPotentialRule::RiseOrFallOnRoll,
     {1, 2},
     {2, 6},
     {{{20, 3}, {40, 2}, {79, 1}, {100, 0}, {100, 0}}},
     {{{20, 5}, {40, 3}, {59, 1}, {100, 0}, {100, 0}}}},
    {45, RosterPotentialRule::FallOnMissedRoll, {1, 2}, {3, 10}, VeteranStats, VeteranStats},
    {60, RosterPotentialRule::FallToZero, {1, 3}, {4, 12}, AgeingStats, AgeingStats},
    {1000000, RosterPotentialRule::FallToZero, {1, 5}, {5, 19}, ElderStats, ElderStats},
}};

// The band of an age: any age up to 25 (a recruit of 16 included) is the first band, anything
// past 60 the last.
const DevelopmentBand& developmentBand(int age);
// The change a stat roll r gives in a band's outcomes.
int statChangeFor(const StatOutcomes& outcomes, int roll);

// The change texts of one roster warrior, Strength, Speed, Agility, Durability: "+2", "-1", or
// "" for a stat that did not move.
using DevelopmentChanges = std::array<std::string, 4>;

// Develops roster slot 1-3 by its band: the potential draw p then d and the band's potential
// rule, then a roll r for each of Strength, Speed, Agility and Durability. A change goes into
// the current and the base value alike, so what upgrades and a favour add stays on top; a loss
// stops at 0 (it never takes a stat below 0), and the text holds what was applied.
// Intangibles never change. An empty slot is not developed: no draws, no changes.
DevelopmentChanges developRosterSlot(GameState& state, RandomSource& rng, int slot);

// The line shown for a developed warrior: his name, ":", then " Strength: " and its change
// followed by a comma, or " Strength: +0" without one, and likewise Speed, Agility and
// Durability.
std::string rosterDevelopmentLine(const std::string& name, const DevelopmentChanges& changes);

// The league's development, slots 1-9: first every slot loses its band's d of potential
// (floored at 0), then every slot rolls Strength, Speed, Agility and Durability; a gain counts
// only while the potential is above 0, a loss always, never below 0. Intangibles, records and
// injuries stay.
void developLeague(GameState& state, RandomSource& rng);

}  // namespace corvale
