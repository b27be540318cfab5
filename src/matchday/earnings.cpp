#include "matchday/earnings.h"

#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace corvale {
namespace {

constexpr std::int32_t GoldMissionKind = 1;
constexpr int ShowmanChance = 2;
constexpr int ShowmanCrowd = 5000;

std::int32_t* promotionBonus(DayLedger& d, std::size_t i)
{
    std::int32_t* const bonuses[6] = {&d.smallParchmentBonus, &d.largeParchmentBonus,
                                      &d.silkBannerBonus,     &d.roundOfDrinksBonus,
                                      &d.courtDrinksBonus,    &d.courtPartyBonus};
    return bonuses[i];
}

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
    for (std::size_t i = 0; i < PromotionEffects.size(); ++i) {
        const int percent = i == RoundOfDrinksRow ? RoundOfDrinksBands.back().percent.max
                                                  : PromotionEffects[i].earnings.max;
        earnings += percent * earnings / 100;
    }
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

std::array<std::int32_t, 6> promotionFlags(const DayLedger& d)
{
    std::array<std::int32_t, 6> flags{};
    for (std::size_t i = 0; i < Promotions.size(); ++i) flags[i] = d.*Promotions[i].bought;
    return flags;
}

bool computeDayEarnings(GameState& s, RandomSource& rng)
{
    DayLedger& d = s.dayLedger;
    if (d.attendance != 0) return false;
    const int level =
        s.ludus.arenaLevel >= 1 && s.ludus.arenaLevel <= ArenaLevelSlots ? s.ludus.arenaLevel : 1;
    const int capacity = s.arenaLevels[level].capacity;
    const std::string& favour = s.activeFavor.name;
    const int primary = s.ludus.primarySlot;
    const std::string noTrait;
    const std::string& trait =
        primary >= 1 && primary <= RosterSlots ? s.roster[primary].trait : noTrait;
    const auto flags = promotionFlags(d);

    // 1-3: the crowd.
    const int quarter = capacity / 4;
    int attendance = rng.randomInt(quarter, capacity);
    if (favour == FavourCharismaticImage) attendance = plusPercentRounded(attendance, 20);
    const int showmanRoll = rng.randomInt(1, 100);
    if (trait == TraitWellKnownShowman && showmanRoll <= ShowmanChance) attendance += ShowmanCrowd;

    // 4-6: base earnings, the promotions' crowds, the capacity.
    int earnings = draw(rng, ArenaEarnings[static_cast<std::size_t>(level - 1)]);
    d.earnings = earnings;
    d.baseEarnings = earnings;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] != 1) continue;
        const int percent = draw(rng, PromotionEffects[i].attendance);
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
    bool anyPromotion = false;
    for (std::int32_t f : flags) anyPromotion = anyPromotion || f == 1;
    if (anyPromotion) {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] != 1) continue;
            int bonus = 0;
            if (i == RoundOfDrinksRow) {
                const int roll = rng.randomInt(1, 100);
                if (roll > DrinksNothingRoll) {
                    for (const DrinksBand& band : RoundOfDrinksBands) {
                        if (roll > band.highestRoll) continue;
                        bonus = draw(rng, band.percent) * earnings / 100;
                        break;
                    }
                }
            } else {
                bonus = draw(rng, PromotionEffects[i].earnings) * earnings / 100;
            }
            *promotionBonus(d, i) = bonus;
            earnings += bonus;
        }
        int king = rng.randomInt(1, KingRollMax);
        if (flags[4] == 1) king -= draw(rng, CourtDrinksKingCut);
        if (flags[5] == 1) king -= draw(rng, CourtPartyKingCut);
        if (trait == TraitHighSociety) king = plusPercentRounded(king, -2);
        if (trait == TraitInfamousFamily) king = plusPercentRounded(king, 5);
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
    if (favour == FavourBribeTheArenamaster) earnings = plusPercentRounded(earnings, -30);
    if (favour == FavourSkimFromTheTill) earnings = plusPercentRounded(earnings, 25);
    if (trait == TraitGodlikeBeauty) earnings = plusPercentRounded(earnings, 4);

    // 16: paid.
    d.attendance = attendance;
    d.earnings = earnings;
    s.ludus.gold += earnings;
    if (s.mission.kind == GoldMissionKind) s.mission.progress += earnings;
    return true;
}

}  // namespace corvale
