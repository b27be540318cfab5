/*
 * Runs healwar for a day's end and checks what becomes of injured warriors in the player's roster
 * and in the league. An injured roster warrior uses five draws in a fixed order, each a chance to
 * lose a day, while a league warrior loses one day without a draw. When the days fall below one,
 * both are cured and get back the loss their injury recorded. Parameterised cases hold the edges
 * of the rolls, and single tests cover the cure itself.
 */
#include "league/healing.h"

#include <gtest/gtest.h>

#include <string>

#include "match/injury.h"
#include "newgame/trait_names.h"
#include "roster/owned_upgrades.h"
#include "state/favour_names.h"
#include "state/tables.h"
#include "support/favours_and_traits.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Sets every slot of both tables to healthy, named or not, because healwar goes by the injury
// text. A test then scripts draws for just the warrior it injures.
GameState healthyLeague()
{
    GameState s;
    for (LeagueWarrior& w : s.league) w.injury = std::string(InjuryHealthy);
    for (RosterWarrior& w : s.roster) w.injury = std::string(InjuryHealthy);
    return s;
}

struct RosterHealCase {
    const char* name;
    int days;
    bool primary;
    bool fastHealer;
    int healing;
    bool secretHealer;
    int r1, r2, r3, r4, r5;
    int daysAfter;
    bool cured;
};

class RosterHealing : public ::testing::TestWithParam<RosterHealCase> {};

TEST_P(RosterHealing, TakesItsDaysAndCuresBelowOne)
{
    const RosterHealCase& c = GetParam();
    GameState s = healthyLeague();
    RosterWarrior& w = s.roster[2];
    w.name = "Aulus Varro";
    w.injury = "Broken Rib";
    w.injuryDays = c.days;
    w.injuryPercent = 10;
    if (c.primary) s.ludus.primarySlot = 2;
    if (c.fastHealer) test::setTrait(w, TraitFastHealer);
    s.manager.healing = c.healing;
    if (c.secretHealer) test::setFavour(s, FavourSecretHealer);
    // All five rolls are scripted in every case, because a roll is used up even when its trait,
    // favour or manager skill is absent. Skipping one would hand the later values to the wrong
    // rolls.
    test::ScriptedRandom rng{
        {1, 1000, c.r1}, {1, 100, c.r2}, {1, 1000, c.r3}, {1, 40, c.r4}, {1, 1000, c.r5}};
    healwar(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(w.injuryDays, c.daysAfter);
    EXPECT_EQ(w.injury, c.cured ? "Healthy" : "Broken Rib");
    EXPECT_EQ(w.injuryPercent, c.cured ? 0 : 10);
}

// Each limit is tried on both sides: the primary's day comes at 500 but not 501, the fast healer's
// at 25 but not 26, the secret healer's at 500 but not 501. The manager needs at most 400 and then
// a roll below his healing, so healing 1 fails even on a roll of 1. Gains add up: 4 - 4 = 0 cures,
// 5 - 4 = 1 does not, and 1 - 4 = -3 is stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterHealing,
    ::testing::Values(
        RosterHealCase{"OtherWarriorLosesADayForSure", 1, false, false, 0, false, 1000, 100, 1000,
                       40, 1000, 0, true},
        RosterHealCase{"PrimaryMissesHisDay", 1, true, false, 0, false, 501, 100, 1000, 40, 1000, 1,
                       false},
        RosterHealCase{"PrimaryTakesHisDay", 1, true, false, 0, false, 500, 100, 1000, 40, 1000, 0,
                       true},
        RosterHealCase{"FastHealerDay", 2, false, true, 0, false, 1, 25, 1000, 40, 1000, 0, true},
        RosterHealCase{"FastHealerMisses", 2, false, true, 0, false, 1, 26, 1000, 40, 1000, 1,
                       false},
        RosterHealCase{"TraitIgnoredWithoutIt", 2, false, false, 0, false, 1, 1, 1000, 40, 1000, 1,
                       false},
        RosterHealCase{"ManagerDayAtHealing20", 2, false, false, 20, false, 1, 100, 400, 19, 1000,
                       0, true},
        RosterHealCase{"ManagerRollMustBeBelowHealing", 2, false, false, 20, false, 1, 100, 400, 20,
                       1000, 1, false},
        RosterHealCase{"ManagerChanceRollAbove400", 2, false, false, 20, false, 1, 100, 401, 1,
                       1000, 1, false},
        RosterHealCase{"HealingOneNeverHelps", 2, false, false, 1, false, 1, 100, 1, 1, 1000, 1,
                       false},
        RosterHealCase{"SecretHealerDay", 2, false, false, 0, true, 1, 100, 1000, 40, 500, 0, true},
        RosterHealCase{"SecretHealerMisses", 2, false, false, 0, true, 1, 100, 1000, 40, 501, 1,
                       false},
        RosterHealCase{"FourDaysInOne", 4, true, true, 20, true, 500, 25, 400, 19, 500, 0, true},
        RosterHealCase{"FiveDaysLeaveOne", 5, true, true, 20, true, 500, 25, 400, 19, 500, 1,
                       false},
        RosterHealCase{"NeverLeftNegative", 1, false, true, 20, true, 1, 1, 1, 1, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The script is empty because he needs no roll. His strength must also stand, since stats are
// rebuilt at a cure and not at every day end.
TEST(RosterHealing, AHealthyWarriorDrawsNothing)
{
    GameState s = healthyLeague();
    s.roster[1].name = "Aulus Varro";
    s.roster[1].strength = 90;
    test::ScriptedRandom rng;
    healwar(s, rng);
    EXPECT_EQ(s.roster[1].strength, 90);
}

// The slot uses up its five draws like a filled one. No roll helps here; the certain day alone
// takes 1 to 0.
TEST(RosterHealing, AnEmptySlotStillInjuredHealsToo)
{
    GameState s = healthyLeague();
    s.roster[3].injury = "Bruise";
    s.roster[3].injuryDays = 1;
    test::ScriptedRandom rng{
        {1, 1000, 900}, {1, 100, 99}, {1, 1000, 999}, {1, 40, 39}, {1, 1000, 999}};
    healwar(s, rng);
    EXPECT_EQ(s.roster[3].injury, "Healthy");
}

TEST(RosterHealing, TheCureGivesBackTheCutAndKeepsPaidUpgradesAndTheFavour)
{
    GameState s = healthyLeague();
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.baseStrength = 25;
    w.baseSpeed = 40;
    w.baseAgility = 50;
    w.baseDurability = 60;
    w.intangibles = 77;
    // 6 % of 25 is 1.5, which rounds to 2. The cure must add back this recorded 2: working it out
    // again from 23 gives 1.38, so he would end at 24.
    injure(w, "Torn Muscle", 6, 1);
    EXPECT_EQ(w.baseStrength, 23);
    s.ownedUpgrades[1] = {std::string(AllStatsUpgradeCode), 2};
    s.ownedUpgrades[2] = {std::string(statUpgradeCode(Stat::Strength)), 5};
    test::setFavour(s, FavourBlessingByAPriest);
    w.strength = 99;  // today's boosts go
    test::ScriptedRandom rng{{1, 1000, 1}, {1, 100, 1}, {1, 1000, 1}, {1, 40, 1}, {1, 1000, 1}};
    healwar(s, rng);
    EXPECT_EQ(w.baseStrength, 25);
    EXPECT_EQ(w.baseSpeed, 40);
    EXPECT_EQ(w.baseAgility, 50);
    EXPECT_EQ(w.baseDurability, 60);
    // Rebuilt from the restored base: 2 from the all-stats upgrade, 5 from the strength upgrade
    // and 3 from the favour. The boosted 99 plays no part.
    EXPECT_EQ(w.strength, 25 + 2 + 5 + 3);
    EXPECT_EQ(w.speed, 40 + 2 + 3);
    EXPECT_EQ(w.durability, 60 + 2 + 3);
    EXPECT_EQ(w.intangibles, 77);
}

struct LeagueHealCase {
    const char* name;
    int days;
    int daysAfter;
    bool cured;
};

class LeagueHealing : public ::testing::TestWithParam<LeagueHealCase> {};

TEST_P(LeagueHealing, LosesOneDayWithoutARoll)
{
    const LeagueHealCase& c = GetParam();
    GameState s = healthyLeague();
    LeagueWarrior& w = s.league[5];
    w.injury = "Cut";
    w.injuryDays = c.days;
    w.injuryPercent = 8;
    w.strength = 40;
    w.injuryStrengthLoss = 4;
    w.injuryDurabilityLoss = 3;
    w.durability = 30;
    test::ScriptedRandom rng;
    healwar(s, rng);
    EXPECT_EQ(w.injuryDays, c.daysAfter);
    EXPECT_EQ(w.injury, c.cured ? "Healthy" : "Cut");
    // The recorded losses go straight back onto the current stats, 40 + 4 and 30 + 3, and nothing
    // is returned before the last day.
    EXPECT_EQ(w.strength, c.cured ? 44 : 40);
    EXPECT_EQ(w.durability, c.cured ? 33 : 30);
    EXPECT_EQ(w.injuryStrengthLoss, 4);  // kept until the next injury
}

// A loaded count of 0 or -2 is already below one, so the next day end cures the warrior and stores
// 0, not a lower number.
INSTANTIATE_TEST_SUITE_P(Cases, LeagueHealing,
                         ::testing::Values(LeagueHealCase{"ThreeDays", 3, 2, false},
                                           LeagueHealCase{"TwoDays", 2, 1, false},
                                           LeagueHealCase{"LastDay", 1, 0, true},
                                           LeagueHealCase{"ZeroFromASave", 0, 0, true},
                                           LeagueHealCase{"NegativeFromASave", -2, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeagueHealing, ThreeDaysCureAtTheThirdDayEnd)
{
    GameState s = healthyLeague();
    LeagueWarrior& w = s.league[1];
    w.injury = "Cut";
    w.injuryDays = 3;
    test::ScriptedRandom rng;
    healwar(s, rng);
    healwar(s, rng);
    // Two day ends take 3 to 1, which is still an injury; the third reaches 0.
    EXPECT_EQ(w.injury, "Cut");
    healwar(s, rng);
    EXPECT_EQ(w.injury, "Healthy");
}

}  // namespace
}  // namespace corvale
