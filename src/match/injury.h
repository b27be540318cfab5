#pragma once

// An injury striking a warrior: the name, severity and days, and what it takes from four of
// his stats. Whatever the injury takes is kept as its loss, so healing gives back exactly
// what was taken: stat := stat - loss. And its cure, the one way every healer ends one.

#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/rounding.h"

namespace corvale {

// InjuryTiers: a roll 1-100 picks the band, then the percent and the days in it.
struct InjuryTier {
    int rollMax;
    int percentMin, percentMax;
    int daysMin, daysMax;
};
inline constexpr InjuryTier InjuryTiers[3] = {
    {60, 3, 8, 2, 6}, {80, 5, 15, 4, 12}, {100, 15, 50, 12, 36}};

// The band of InjuryTiers a roll 1-100 falls in (a roll above 100 falls in the last).
const InjuryTier& injuryTierFor(int roll);

// How a loss of `percent` of a stat is rounded: to the nearest point with halves to even, or
// with the remainder dropped.
enum class LossRounding { HalfEven, DropRemainder };

int injuryLoss(int stat, int percent, LossRounding rounding);

// One stat struck: the loss is worked out, kept in `loss` and taken from `stat`.
void strike(std::int32_t& stat, std::int32_t& loss, int percent, LossRounding rounding);

// Puts the injury on a roster warrior and strikes his four base combat stats; his current
// values are the caller's to put back (restoreCurrentStats), or to leave.
void injure(RosterWarrior& w, const std::string& name, int percent, int days,
            LossRounding rounding = LossRounding::HalfEven);
// Puts the injury on a league warrior and strikes his four combat stats, his only values.
void injure(LeagueWarrior& w, const std::string& name, int percent, int days,
            LossRounding rounding = LossRounding::HalfEven);

// The cure: "Healthy", 0 days and 0 percent, and what the injury took given back to the four
// stats it struck (the loss fields keep their values until the next injury). A league
// warrior's stats rise by the losses, so a change made to them meanwhile stays on top.
void cureInjury(LeagueWarrior& w);
// A roster slot's cure: the losses go back to the base stats, and his current Strength, Speed,
// Agility and Durability go back to base plus what lasts (owned upgrades, the favour's boost),
// so the day's boosts end but a paid upgrade stays. Intangibles keeps its value.
void cureInjury(GameState& state, int slot);

}  // namespace corvale
