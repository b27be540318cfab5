/*
 * Checks a day's attendance, earnings and King's visit by scripting every random draw with its
 * range and result. A table case names the arena, a set-up step, the draws in the order
 * computeDayEarnings must ask for them, and the expected ledger. The order is crowd, Showman roll,
 * base earnings, attendance gains, band, promotion earnings, then the King. The shared test body
 * also proves that a second call on the same day changes nothing, and a separate test covers the
 * gold mission.
 */
#include "matchday/earnings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "support/favours_and_traits.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using Draw = test::ScriptedRandom::Draw;
using SetUp = std::function<void(GameState&)>;

// Arena level `level` with this capacity, a primary fighter in slot 1 and 1000 gold.
GameState arena(int level, int capacity)
{
    GameState s;
    s.ludus.arenaLevel = static_cast<std::int16_t>(level);
    s.arenaLevels[level].capacity = capacity;
    s.arenaLevels[level].city = "Capua";
    s.ludus.primarySlot = 1;
    s.roster[1].name = "Aulus Varro";
    s.ludus.gold = 1000;
    return s;
}

void allPromotions(GameState& s)
{
    // `bought` is a pointer to a ledger member, so this loop marks whatever the promotions' table
    // lists without naming the fields.
    for (const Promotion& p : Promotions) s.dayLedger.*p.bought = 1;
}

// One row of the table. `setUp` may be null, `attendanceBonus` is the gold the band adds, and
// `multiplier` stays empty when the King keeps away. In `promotionBonuses` a -1 skips that entry;
// a list that isn't empty needs all six.
struct EarningsCase {
    const char* name;
    int level, capacity;
    SetUp setUp;
    std::vector<Draw> draws;
    int attendance, earnings, attendanceBonus, kingAttends;
    std::string multiplier;
    std::vector<int> promotionBonuses;  // empty = not checked
};

// Level 1 (capacity 5000): a crowd of 4000, the Showman roll 50 and base earnings `base`.
std::vector<Draw> plainLevelOne(int base)
{
    // The crowd's lower bound is a quarter of the capacity, 5000 / 4 = 1250. The Showman roll is
    // drawn even when the fighter lacks the trait. With no promotion bought, there is no King's
    // roll.
    return {{1250, 5000, 4000}, {1, 100, 50}, {50, 150, base}};
}

// All six promotions at level 3 (capacity 50000): the crowd grows from 20000 to 40249, the
// band adds 50 % of 400, then the promotions' earnings with the Round of Drinks roll `roll`
// (and its percent when it draws one), and a King's roll that keeps him away.
std::vector<Draw> allPromotionDraws(int roll, int drinksPercent, int drinksLo, int drinksHi)
{
    // Percentages compound. The crowd takes 5, 10, 10, 10, 20 and 20 %, from 20000 to 40249.
    // Earnings start at 400 + 200 = 600: 5 % adds 30, 10 % of 630 adds 63, and 10 % of 693 adds
    // 69, fractions dropped, giving 762 before the drinks.
    std::vector<Draw> d = {{12500, 50000, 20000}, {1, 100, 50},  {350, 600, 400}, {3, 8, 5},
                           {5, 10, 10},           {8, 20, 10},   {2, 30, 10},     {11, 31, 20},
                           {15, 40, 20},          {35, 50, 50},  {3, 9, 5},       {6, 15, 10},
                           {8, 24, 10},           {1, 100, roll}};
    // A drinks roll of 25 earns nothing and draws no percent. At 26 the range is 1 to 10, at 90 it
    // is 15 to 30, and at 91 it is 25 to 75.
    if (drinksPercent > 0) d.push_back({drinksLo, drinksHi, drinksPercent});
    d.insert(d.end(), {{10, 30, 10}, {15, 40, 20}, {1, 1000, 900}, {1, 20, 10}, {15, 100, 50}});
    return d;
}

// Level 1 with the small parchment: crowd 4200, earnings 105 before the King's roll `king`.
std::vector<Draw> kingDraws(int king)
{
    // The parchment's 5 % applies twice: 4000 becomes 4200 and 100 becomes 105. A King's roll of
    // 50 brings him and 51 does not; only when he comes must the caller add the multiplier draw.
    return {{1250, 5000, 4000}, {1, 100, 50}, {50, 150, 100},
            {3, 8, 5},          {3, 9, 5},    {1, 1000, king}};
}
const SetUp smallParchment = [](GameState& s) { s.dayLedger.smallParchmentBought = 1; };
// Its 10 % lifts 100 to 110. The King's roll of 70 less 20 is 50, just low enough to bring him,
// and 81 on the next roll pays 5X: 550.
const SetUp courtDrinks = [](GameState& s) { s.dayLedger.courtDrinksBought = 1; };
// Its 20 % lifts 100 to 120. The King's roll of 60 less 15 is 45, so he comes, and 2X pays 240.
const SetUp courtParty = [](GameState& s) { s.dayLedger.courtPartyBought = 1; };
// The trait moves the King's limit of 50: High Society still brings him at 51, while Infamous
// Family brings him at 48 but not at 49.
SetUp smallParchmentAnd(TraitName trait)
{
    return [trait](GameState& s) {
        s.dayLedger.smallParchmentBought = 1;
        test::setTrait(s.roster[1], trait);
    };
}
// Favour cases pin the rounding. Skimming adds a quarter: 102 gives 127.5 and pays 128, 106 gives
// 132.5 and pays 132, so halves go to the even number.
SetUp favour(FavourName name)
{
    return [name](GameState& s) { test::setFavour(s, name); };
}
// For the Showman, a roll of 2 adds 5000 to the crowd, 9000 to 14000, which also earns a band
// draw; a roll of 3 does neither. Capacity still caps the result.
SetUp trait(TraitName name)
{
    return [name](GameState& s) { test::setTrait(s.roster[1], name); };
}
std::vector<Draw> plus(std::vector<Draw> d, std::initializer_list<Draw> more)
{
    d.insert(d.end(), more);
    return d;
}

// clang-format off
const EarningsCase Cases[] = {
    {"LevelOneCappedWithoutBandEvenForAShowman", 1, 7000, trait(TraitWellKnownShowman),
     {{1750, 7000, 7000}, {1, 100, 2}, {50, 150, 100}}, 7000, 100, 0, 0, "", {}},
    {"BandBonus", 2, 30000, nullptr,
     {{7500, 30000, 25000}, {1, 100, 50}, {150, 300, 200}, {15, 30, 20}}, 25000, 240, 40, 0, "",
     {}},
    {"AllPromotionsDrinksNothing", 3, 50000, allPromotions, allPromotionDraws(25, 0, 0, 0),
     40249, 1005, 200, 0, "", {30, 63, 69, 0, 76, 167}},
    {"AllPromotionsDrinksLow", 3, 50000, allPromotions, allPromotionDraws(26, 10, 1, 10), 40249,
     1105, 200, 0, "", {30, 63, 69, 76, 83, 184}},
    {"AllPromotionsDrinksMiddle", 3, 50000, allPromotions, allPromotionDraws(90, 20, 15, 30),
     40249, 1206, 200, 0, "", {30, 63, 69, 152, 91, 201}},
    {"AllPromotionsDrinksHigh", 3, 50000, allPromotions, allPromotionDraws(91, 50, 25, 75),
     40249, 1508, 200, 0, "", {30, 63, 69, 381, 114, 251}},
    {"KingTwice", 1, 5000, smallParchment, plus(kingDraws(50), {{1, 100, 50}}), 4200, 210, 0, 1,
     "2X", {5, -1, -1, -1, -1, -1}},
    {"KingStaysAwayAt51", 1, 5000, smallParchment, kingDraws(51), 4200, 105, 0, 0, "", {}},
    // Each court promotion alone cuts the King's roll by its own range only.
    {"CourtDrinksAloneCutsTheKingsRoll", 1, 5000, courtDrinks,
     {{1250, 5000, 4000}, {1, 100, 50}, {50, 150, 100}, {11, 31, 11}, {10, 30, 10},
      {1, 1000, 70}, {1, 20, 20}, {1, 100, 81}}, 4440, 550, 0, 1, "5X", {0, 0, 0, 0, 10, 0}},
    {"CourtPartyAloneCutsTheKingsRoll", 1, 5000, courtParty,
     {{1250, 5000, 4000}, {1, 100, 50}, {50, 150, 100}, {15, 40, 20}, {15, 40, 20},
      {1, 1000, 60}, {15, 100, 15}, {1, 100, 50}}, 4800, 240, 0, 1, "2X", {0, 0, 0, 0, 0, 20}},
    {"HighSocietyBringsHimAt51", 1, 5000, smallParchmentAnd(TraitHighSociety),
     plus(kingDraws(51), {{1, 100, 80}}), 4200, 315, 0, 1, "3X", {}},
    {"InfamousFamilyStillAt48", 1, 5000, smallParchmentAnd(TraitInfamousFamily),
     plus(kingDraws(48), {{1, 100, 81}}), 4200, 525, 0, 1, "5X", {}},
    {"InfamousFamilyKeepsHimAwayAt49", 1, 5000, smallParchmentAnd(TraitInfamousFamily),
     kingDraws(49), 4200, 105, 0, 0, "", {}},
    {"CharismaticImage", 1, 5000, favour(FavourCharismaticImage),
     {{1250, 5000, 4003}, {1, 100, 50}, {50, 150, 100}}, 4804, 100, 0, 0, "", {}},
    {"ShowmanAtTwo", 2, 30000, trait(TraitWellKnownShowman),
     {{7500, 30000, 9000}, {1, 100, 2}, {150, 300, 200}, {5, 15, 10}}, 14000, 220, 20, 0, "", {}},
    {"ShowmanAtThree", 2, 30000, trait(TraitWellKnownShowman),
     {{7500, 30000, 9000}, {1, 100, 3}, {150, 300, 200}}, 9000, 200, 0, 0, "", {}},
    {"ArenamasterHalfToEven", 1, 5000, favour(FavourBribeTheArenamaster), plainLevelOne(105),
     4000, 73, 0, 0, "", {}},
    {"SkimHalfUp", 1, 5000, favour(FavourSkimFromTheTill), plainLevelOne(102), 4000, 128, 0, 0,
     "", {}},
    {"SkimHalfDown", 1, 5000, favour(FavourSkimFromTheTill), plainLevelOne(106), 4000, 132, 0, 0,
     "", {}},
    {"GodlikeBeautyRounds", 1, 5000, trait(TraitGodlikeBeauty), plainLevelOne(113), 4000, 118, 0,
     0, "", {}},
    {"ArenamasterThenGodlike", 1, 5000,
     [](GameState& s) {
         // The favour alone turns 105 into 73: 30 % is 31.5, taken as 32. The trait on top brings
         // that to 76.
         test::setFavour(s, FavourBribeTheArenamaster);
         test::setTrait(s.roster[1], TraitGodlikeBeauty);
     },
     plainLevelOne(105), 4000, 76, 0, 0, "", {}},
};
// clang-format on

class DayEarnings : public ::testing::TestWithParam<EarningsCase> {};

TEST_P(DayEarnings, DrawsInOrderAndPaysOnce)
{
    const EarningsCase& c = GetParam();
    GameState s = arena(c.level, c.capacity);
    s.dayLedger.attendanceBonus = 999;  // another day's bonus never shows
    // An empty std::function throws when called, and some rows pass nullptr.
    if (c.setUp) c.setUp(s);
    test::ScriptedRandom rng;
    for (const Draw& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    ASSERT_TRUE(computeDayEarnings(s, rng));
    // Catches draws the code failed to make; the expected ranges alone would not show a missing
    // last draw.
    EXPECT_TRUE(rng.exhausted());
    const DayLedger& d = s.dayLedger;
    EXPECT_EQ(d.attendance, c.attendance);
    EXPECT_EQ(d.earnings, c.earnings);
    EXPECT_EQ(d.attendanceBonus, c.attendanceBonus);
    EXPECT_EQ(d.kingAttends, c.kingAttends);
    EXPECT_EQ(d.kingMultiplierText, c.multiplier);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 1000.0 + c.earnings);
    if (!c.promotionBonuses.empty()) {
        // Read by name, so a row of the promotions' table on another row's field shows too.
        const std::int32_t got[6] = {d.smallParchmentBonus, d.largeParchmentBonus,
                                     d.silkBannerBonus,     d.roundOfDrinksBonus,
                                     d.courtDrinksBonus,    d.courtPartyBonus};
        for (std::size_t i = 0; i < 6; ++i)
            if (c.promotionBonuses[i] >= 0) EXPECT_EQ(got[i], c.promotionBonuses[i]) << i;
    }

    // A second computation the same day draws nothing and pays nothing.
    const GameState before = s;
    // An empty script has no draw to hand out, and comparing the whole state catches a change in
    // any field that takes part in its equality.
    test::ScriptedRandom none;
    EXPECT_FALSE(computeDayEarnings(s, none));
    EXPECT_EQ(s, before);
}

INSTANTIATE_TEST_SUITE_P(Table, DayEarnings, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DayEarningsMission, AGoldMissionCountsTheEarnings)
{
    GameState s = arena(1, 5000);
    s.mission.kind = 1;
    // 40 plus the day's 120 gives 160.
    s.mission.progress = 40;
    test::ScriptedRandom rng{{1250, 5000, 4000}, {1, 100, 50}, {50, 150, 120}};
    ASSERT_TRUE(computeDayEarnings(s, rng));
    EXPECT_EQ(s.mission.progress, 160);
    s.mission.kind = 2;  // another kind counts nothing: shown by a fresh day
    // Zero attendance marks the day as not yet computed; without this reset the second call would
    // be refused.
    s.dayLedger.attendance = 0;
    test::ScriptedRandom again{{1250, 5000, 4000}, {1, 100, 50}, {50, 150, 120}};
    ASSERT_TRUE(computeDayEarnings(s, again));
    EXPECT_EQ(s.mission.progress, 160);
}

}  // namespace
}  // namespace corvale
