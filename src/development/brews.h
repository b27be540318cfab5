#pragma once

// The brew lab's rules: the primary fighter drinks one of the season's three brews, which
// fizzles, boosts his four combat stats for the day, or harms him with a side effect.

#include <array>
#include <string_view>

#include "match/injury.h"
#include "persistence/text_lists.h"
#include "roster/warrior_stats.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"

namespace corvale {

// What became of a drink.
enum class DrinkOutcome {
    NotDrunk,    // no primary fighter, a brew already today, or too dear: nothing happened
    Fizzled,     // paid for, but it did nothing
    Boosted,     // the four combat stats rose for the day
    SideEffect,  // one of the side effects struck
};

// The nineteen side effects, rows 1-19, each announced by its message before it strikes.
enum class BrewHarm { StatLoss, StatHalved, Death, AllStatsLoss, Injury, PotentialHalved };
struct BrewSideEffect {
    BrewHarm harm;
    Stat stat;   // for StatLoss and StatHalved
    int points;  // for StatLoss and AllStatsLoss
    std::string_view message;
};
extern const std::array<BrewSideEffect, 19> BrewSideEffects;

// The row of BrewSideEffects that injures.
inline constexpr int BrewInjuryRow = 18;

// The severe brew injury (offer 1): per band of the roll 1-100, the severity and the days.
inline constexpr InjuryTier SevereBrewInjuryTiers[3] = {
    {60, 3, 8, 2, 4}, {80, 5, 15, 5, 10}, {100, 15, 50, 11, 20}};
// The light brew injury (offers 2 and 3): days out only (no severity).
inline constexpr InjuryTier LightBrewInjuryTiers[3] = {
    {60, 0, 0, 1, 2}, {80, 0, 0, 2, 4}, {100, 0, 0, 3, 10}};

// The intolerance a drink of offer 1-3 adds (inclusive range); it never rises above 90.
struct BrewIntoleranceGain {
    int min, max;
};
inline constexpr BrewIntoleranceGain BrewIntoleranceGains[3] = {{1, 2}, {1, 4}, {2, 6}};

// How far a trait moves the danger roll of a drink (a roll at most the danger harms him):
// a Chemist's roll is raised, an allergic warrior's lowered, for every offer.
inline constexpr int BrewTraitShift = 3;

// The primary fighter drinks brew offer 1-3: the school pays, then the fizzle, intolerance
// and danger rolls decide between a side effect (its message shown with `dialogs` before it
// strikes) and the day's boost; the intolerance grows in every case. Nothing at all happens
// (no charge, no draw) without an occupied primary fighter, when he has had a brew today,
// when the price is above the gold or for an offer out of range. A brew that kills leaves
// the school without a primary fighter.
DrinkOutcome drinkBrew(GameState& state, RandomSource& rng, const TextLists& lists,
                       Dialogs& dialogs, int offer);

// Draws a side effect for roster slot 1-3 (never the injury for a warrior already injured),
// shows its message and applies it; `offer` decides the injury's variant. Returns the row.
int applyBrewSideEffect(GameState& state, RandomSource& rng, const TextLists& lists,
                        Dialogs& dialogs, int slot, int offer);

// Applies row 1-19 of BrewSideEffects to slot 1-3 (the message is the caller's).
void applyBrewSideEffectRow(GameState& state, RandomSource& rng, const TextLists& lists, int slot,
                            int offer, int row);

// The brew injury: a name from the injury list, the band roll, then for offer 1 the severity
// and days (the four combat stats lose their share for the injury's length, and the day's
// boosts end), for offers 2 and 3 the days out only.
void injureByBrew(GameState& state, RandomSource& rng, const TextLists& lists, int slot, int offer);

// The brew death: the Memorial entry "Killed by Brew", the contract payout (half the seasons
// after the current one; the gold may go below 0 until the day end), the empty slot; the
// primary fighter's place is cleared when he held it.
void killByBrew(GameState& state, int slot);

}  // namespace corvale
