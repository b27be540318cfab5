#include "matchday/earnings.h"

#include <algorithm>

#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr std::int32_t GoldMissionKind = 1;
constexpr int ShowmanChance = 2;
constexpr int ShowmanCrowd = 5000;

int draw(RandomSource& rng, IntRange r)
{
    return rng.randomInt(r.min, r.max);
}

// value + value * percent / 100, the share rounded to the nearest whole number, halves to even.
int plusPercentRounded(int value, int percent)
{
    return value + roundHundredthsHalfEven(static_cast<long long>(value) * percent);
}

// The most a day can pay, step by step as computeDayEarnings pays it with every draw at its
// top: the base of the top arena, the highest band, every promotion, the largest multiplier,
// then Skim From The Till and Godlike Beauty rounded up.
constexpr int mostDayEarnings()
{
    int earnings = ArenaEarnings.back().max;
    earnings += AttendanceBonusBands.back().percent.max * earnings / 100;
    for (const Promotion& p : Promotions)
        earnings += promotionEarningsPercent(p).max * earnings / 100;
    earnings *= KingMultipliers.back().factor;
    earnings += (earnings * 25 + 50) / 100;
    earnings += (earnings * 4 + 50) / 100;
    return earnings;
}
static_assert(ArenaEarnings.back().max == DayBaseEarningsMost);
static_assert(AttendanceBonusBands.back().percent.max * DayBaseEarningsMost / 100 ==
              DayAttendanceBonusMost);
static_assert(mostDayEarnings() == DayEarningsMost);

}  // namespace

bool computeDayEarnings(GameState& s, RandomSource& rng)
{
    DayLedger& d = s.dayLedger;
    if (d.attendance != 0) return false;
    const int level =
        s.ludus.arenaLevel >= 1 && s.ludus.arenaLevel <= ArenaLevelSlots ? s.ludus.arenaLevel : 1;
    const int capacity = s.arenaLevels[level].capacity;
    const int primary = s.ludus.primarySlot;
    const bool fighting = primary >= 1 && primary <= RosterSlots;
    // The traits are the primary fighter's; with none chosen, no trait counts.
    auto fighterHas = [&s, primary, fighting](TraitName trait) {
        return fighting && hasTrait(s.roster[primary], trait);
    };

    // 1-3: the crowd.
    const int quarter = capacity / 4;
    int attendance = rng.randomInt(quarter, capacity);
    if (favourActive(s, FavourCharismaticImage)) attendance = plusPercentRounded(attendance, 20);
    const int showmanRoll = rng.randomInt(1, 100);
    if (fighterHas(TraitWellKnownShowman) && showmanRoll <= ShowmanChance)
        attendance += ShowmanCrowd;

    // 4-6: base earnings, the promotions' crowds, the capacity.
    int earnings = draw(rng, ArenaEarnings[static_cast<std::size_t>(level - 1)]);
    d.earnings = earnings;
    d.baseEarnings = earnings;
    for (const Promotion& p : Promotions) {
        if (!p.boughtIn(d)) continue;
        const int percent = draw(rng, p.attendance);
        attendance += percent * attendance / 100;
    }
    if (attendance > capacity) attendance = capacity;

    // 8: the attendance band.
    d.attendanceBonus = 0;
    for (const AttendanceBand& band : AttendanceBonusBands) {
        if (attendance < band.lowest || attendance > band.highest) continue;
        const int percent = draw(rng, band.percent);
        d.attendanceBonus = percent * earnings / 100;
        earnings += d.attendanceBonus;
        break;
    }

    // 9-14: the promotions' earnings and the King.
    const bool anyPromotion = std::any_of(Promotions.begin(), Promotions.end(),
                                          [&d](const Promotion& p) { return p.boughtIn(d); });
    if (anyPromotion) {
        for (const Promotion& p : Promotions) {
            if (!p.boughtIn(d)) continue;
            int bonus = 0;
            if (p.earnings) {
                bonus = draw(rng, *p.earnings) * earnings / 100;
            } else {
                const int roll = rng.randomInt(1, 100);
                if (roll > DrinksNothingRoll) {
                    for (const DrinksBand& band : RoundOfDrinksBands) {
                        if (roll > band.highestRoll) continue;
                        bonus = draw(rng, band.percent) * earnings / 100;
                        break;
                    }
                }
            }
            d.*p.bonus = bonus;
            earnings += bonus;
        }
        int king = rng.randomInt(1, KingRollMax);
        for (const Promotion& p : Promotions)
            if (p.kingCut && p.boughtIn(d)) king -= draw(rng, *p.kingCut);
        if (fighterHas(TraitHighSociety)) king = plusPercentRounded(king, -2);
        if (fighterHas(TraitInfamousFamily)) king = plusPercentRounded(king, 5);
        if (king <= KingAttendsRoll) {
            d.kingAttends = 1;
            const int roll = rng.randomInt(1, 100);
            for (const KingMultiplier& m : KingMultipliers) {
                if (roll > m.highestRoll) continue;
                d.kingMultiplierText = std::string(m.text);
                earnings *= m.factor;
                break;
            }
        }
    }

    // 15: the favours and Godlike Beauty on the earnings as they stand.
    if (favourActive(s, FavourBribeTheArenamaster)) earnings = plusPercentRounded(earnings, -30);
    if (favourActive(s, FavourSkimFromTheTill)) earnings = plusPercentRounded(earnings, 25);
    if (fighterHas(TraitGodlikeBeauty)) earnings = plusPercentRounded(earnings, 4);

    // 16: paid.
    d.attendance = attendance;
    d.earnings = earnings;
    s.ludus.gold += earnings;
    if (s.mission.kind == GoldMissionKind) s.mission.progress += earnings;
    return true;
}

}  // namespace corvale
