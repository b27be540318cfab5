#pragma once

// The day's attendance and earnings, worked out once per match day before the fight and paid
// at once. The figures stay in DayLedger for the pre-fight screen, the breakdown and the box
// score.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"

namespace corvale {

// Base earnings by arena level 1-4.
inline constexpr std::array<IntRange, 4> ArenaEarnings = {
    {{50, 150}, {150, 300}, {350, 600}, {500, 1000}}};

// The attendance bands that earn a bonus percent of the earnings.
struct AttendanceBand {
    int lowest;
    int highest;
    IntRange percent;
};
inline constexpr std::array<AttendanceBand, 5> AttendanceBonusBands = {{
    {10000, 20000, {5, 15}},
    {20001, 40000, {15, 30}},
    {40001, 60000, {35, 50}},
    {60001, 80000, {55, 75}},
    {80001, 100000, {75, 110}},
}};

// The King's multiplier by a roll 1-100: up to 50 "2X", up to 80 "3X", else "5X".
struct KingMultiplier {
    int highestRoll;
    std::string_view text;
    int factor;
};
inline constexpr std::array<KingMultiplier, 3> KingMultipliers = {
    {{50, KingMultiplierTexts[0], 2},
     {80, KingMultiplierTexts[1], 3},
     {100, KingMultiplierTexts[2], 5}}};

// Round of Drinks: a roll 1-100; up to 25 earns nothing, then the percent ranges below.
struct DrinksBand {
    int highestRoll;
    IntRange percent;
};
inline constexpr int DrinksNothingRoll = 25;
inline constexpr std::array<DrinksBand, 3> RoundOfDrinksBands = {
    {{60, {1, 10}}, {90, {15, 30}}, {100, {25, 75}}}};

// The earnings percent a promotion can add: its own range, or for one that earns by the
// Round of Drinks roll, from nothing at all (a low roll) to its highest band's top.
constexpr IntRange promotionEarningsPercent(const Promotion& p)
{
    if (p.earnings) return *p.earnings;
    IntRange r{DrinksNothingRoll > 0 ? 0 : RoundOfDrinksBands[0].percent.min, 0};
    for (const DrinksBand& band : RoundOfDrinksBands) {
        r.min = std::min(r.min, band.percent.min);
        r.max = std::max(r.max, band.percent.max);
    }
    return r;
}

inline constexpr int KingRollMax = 1000;
inline constexpr int KingAttendsRoll = 50;  // a King's roll this low brings him

// Works out and pays today's attendance and earnings when they are not worked out yet
// (DayLedger.attendance 0); true when it ran. The attendance bonus starts at 0 each time.
// Draws, in order: attendance, Showman roll, base earnings, the promotions' attendance
// percents, the band percent; with a promotion bought: the promotions' earnings percents (the
// Round of Drinks roll and its percent), the King's roll and its cuts, and when he comes the
// multiplier roll.
bool computeDayEarnings(GameState& state, RandomSource& rng);

}  // namespace corvale
