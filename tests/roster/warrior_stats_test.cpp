/*
 * Checks the arithmetic behind a warrior's stats: what stays on top of the base values, what a
 * favour or an injury adds or takes, and that it can be taken back exactly. Most tests start from
 * a school with slots 1 and 3 filled and slot 2 empty, so that effects on the whole roster also
 * meet a gap.
 */
#include "roster/warrior_stats.h"

#include <gtest/gtest.h>

#include "development/training_options.h"
#include "match/injury.h"
#include "roster/favour_boost.h"
#include "roster/owned_upgrades.h"
#include "state/favour_names.h"
#include "state/match_state.h"

namespace corvale {
namespace {

GameState schoolOfTwo()
{
    GameState s;
    for (int slot : {1, 3}) {
        RosterWarrior& w = s.roster[slot];
        w.name = slot == 1 ? "Varro Tull" : "Kaeso Dun";
        w.baseStrength = 50, w.baseSpeed = 40, w.baseAgility = 30, w.baseDurability = 60;
        w.baseIntangibles = 20;
        // Current values lie well above the base ones, so a reset that does not happen is easy to
        // see. Intangibles are 25 against a base of 20, which shows whether they are left alone.
        w.strength = 90, w.speed = 90, w.agility = 90, w.durability = 90, w.intangibles = 25;
    }
    return s;
}

TEST(RestoreCurrentStats, KeepsOwnedUpgradesAndTheFavourBoostButDropsTheDaysBoosts)
{
    GameState s = schoolOfTwo();
    s.ownedUpgrades[1] = {"allstats", 2};
    s.ownedUpgrades[2] = {"onestatagi", 7};
    s.ownedUpgrades[3] = {"onestatstr", 1};
    s.ownedUpgrades[4] = {"onestatstr", 4};
    s.ownedUpgrades[5] = {"gaingold", 20};
    // The last number is the target slot, so only slot 1 carries this boost.
    s.activeFavor = {std::string(FavourAvengingSpirit.text()), "", 3, 1};
    restoreCurrentStats(s, 1);
    restoreCurrentStats(s, 3);
    const RosterWarrior& target = s.roster[1];
    // The 90 is dropped and rebuilt from the base: 50, plus 2 for all stats, plus 1 + 4 from two
    // strength upgrades, plus 15 from the favour, gives 72. Slot 3 gets the same without the
    // favour, 57. The gold upgrade adds to neither.
    EXPECT_EQ(target.strength, 50 + 2 + 5 + 15);
    EXPECT_EQ(target.speed, 40 + 2 + 15);
    EXPECT_EQ(target.agility, 30 + 2 + 7 + 15);
    EXPECT_EQ(target.durability, 60 + 2 + 15);
    EXPECT_EQ(target.intangibles, 25);  // never reset
    EXPECT_EQ(s.roster[3].strength, 50 + 2 + 5);
    EXPECT_EQ(s.roster[3].baseStrength, 50);
}

TEST(FavourBoost, BelongsToOccupiedSlotsAndItsEndTakesBackExactlyThat)
{
    struct Case {
        FavourName favour;
        int target;
        std::array<int, 3> boost;
    };
    for (const Case& c :
         {Case{FavourBlessingByAPriest, 2, {3, 0, 3}}, Case{FavourAvengingSpirit, 3, {0, 0, 15}},
          Case{FavourUnholyVengeance, 1, {30, 0, 0}},
          Case{FavourUnholyVengeance, 2, {0, 0, 0}},  // target slot empty
          Case{FavourRigTheMatch, 1, {0, 0, 0}}}) {
        SCOPED_TRACE(c.favour.text());
        GameState s = schoolOfTwo();
        s.activeFavor = {std::string(c.favour.text()), "desc", 0, c.target};
        s.favorOffers[1].influenceCost = 2;
        s.favorOffers[2].influenceCost = 1;
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_EQ(favourStatBoost(s, slot), c.boost[slot - 1]);
            // Adds the boost by hand, as if it had been granted, so endFavour has something to
            // remove: 90 + 3 must return to 90. An amount that differs between the two functions
            // would leave a remainder.
            s.roster[slot].strength += c.boost[slot - 1];
            s.roster[slot].intangibles += c.boost[slot - 1];
        }
        endFavour(s);
        EXPECT_EQ(s.roster[1].strength, 90);
        EXPECT_EQ(s.roster[1].intangibles, 25);
        EXPECT_EQ(s.roster[3].strength, 90);
        EXPECT_EQ(s.roster[2].strength, 0);  // an empty slot is never touched
        EXPECT_FALSE(anyFavourNamed(s));
        EXPECT_EQ(s.activeFavor.description, "desc");
        EXPECT_EQ(s.favorOffers[1].influenceCost, 0);
        EXPECT_EQ(s.favorOffers[2].influenceCost, 0);
    }
}

TEST(OwnedUpgrades, NewcomerGetsEachStatUpgradeOnceOnTheCurrentStatsOnly)
{
    GameState s = schoolOfTwo();
    s.ownedUpgrades[1] = {"allstats", 2};
    s.ownedUpgrades[2] = {"onestatagi", 3};
    s.ownedUpgrades[3] = {"moredamage", 4};
    addOwnedStatUpgrades(s, 1);
    EXPECT_EQ(s.roster[1].strength, 92);
    // Both upgrades count: 90 + 2 + 3 = 95. The base stays at 30, because owned upgrades are added
    // again whenever current stats are rebuilt and would otherwise count twice.
    EXPECT_EQ(s.roster[1].agility, 95);
    EXPECT_EQ(s.roster[1].intangibles, 27);  // "allstats" raises all five, as at purchase
    EXPECT_EQ(s.roster[1].baseAgility, 30);
}

TEST(Injury, TakesWhatItsLossRecordsSoHealingGivesItBack)
{
    struct Case {
        int stat, percent;
        LossRounding rounding;
        int loss;
    };
    for (const Case& c :
         {Case{25, 6, LossRounding::HalfEven, 2}, Case{81, 50, LossRounding::HalfEven, 40},
          Case{83, 50, LossRounding::HalfEven, 42}, Case{81, 50, LossRounding::DropRemainder, 40},
          Case{99, 15, LossRounding::DropRemainder, 14}}) {
        std::int32_t stat = c.stat, loss = 0;
        strike(stat, loss, c.percent, c.rounding);
        EXPECT_EQ(loss, c.loss) << c.stat << " at " << c.percent;
        EXPECT_EQ(stat + loss, c.stat);
    }
    // Compares addresses, so the function must return the table entry itself and not a copy. The
    // first tier still includes 60.
    EXPECT_EQ(&injuryTierFor(60), &InjuryTiers[0]);
    EXPECT_EQ(&injuryTierFor(61), &InjuryTiers[1]);
    EXPECT_EQ(&injuryTierFor(100), &InjuryTiers[2]);
}

TEST(TrainingFee, SumsEveryChosenOption)
{
    RosterWarrior w;
    EXPECT_EQ(trainingFee(w), 0);
    w.trainingStrength = TrainingNormal;
    w.trainingIntangibles = TrainingIntensive;
    // The two single options cost 75 together; intensive training of all stats then adds 300,
    // making 375.
    EXPECT_EQ(trainingFee(w), 75);
    w.trainingAllStats = TrainingIntensive;
    EXPECT_EQ(trainingFee(w), 375);
}

TEST(RecordStatGain, RaisesBaseAndCurrentAndSetsTheMark)
{
    GameState s = schoolOfTwo();
    // The 2 is the gain and the 1 is the mark, two separate arguments: speed goes from 90 to 92
    // and its base from 40 to 42, while the ledger stores 1.
    recordStatGain(s, 3, Stat::Speed, 2, 1);
    EXPECT_EQ(s.roster[3].speed, 92);
    EXPECT_EQ(s.roster[3].baseSpeed, 42);
    EXPECT_EQ(s.dayLedger.speedGainMark[3], 1);
    EXPECT_FALSE(canGainStats(s.roster[3]));
    s.roster[3].potential = 1;
    EXPECT_TRUE(canGainStats(s.roster[3]));
}

}  // namespace
}  // namespace corvale
