#include "state/warriors.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace corvale {
namespace {

// Every field of a stat holds a number of its own: the stat's place in the row (1-5) plus 10
// for the value a warrior fights with, 20 for the base, 30 for what an injury took and 40 for
// today's brew, so a field reached under the wrong stat or as the wrong kind of field shows
// as the wrong number.
template <typename W>
void numberValues(W& w)
{
    w.strength = 11, w.speed = 12, w.agility = 13, w.durability = 14, w.intangibles = 15;
}

template <typename W>
void numberInjuryLosses(W& w)
{
    w.injuryStrengthLoss = 31, w.injurySpeedLoss = 32;
    w.injuryAgilityLoss = 33, w.injuryDurabilityLoss = 34;
}

RosterWarrior numberedRosterWarrior()
{
    RosterWarrior w;
    numberValues(w);
    w.baseStrength = 21, w.baseSpeed = 22, w.baseAgility = 23, w.baseDurability = 24;
    w.baseIntangibles = 25;
    numberInjuryLosses(w);
    w.brewBoostStrength = 41, w.brewBoostSpeed = 42;
    w.brewBoostAgility = 43, w.brewBoostDurability = 44;
    return w;
}

TEST(StatFields, EachStatReachesItsOwnFieldsInEveryRecord)
{
    RosterWarrior roster = numberedRosterWarrior();
    const RosterWarrior& shown = roster;
    LeagueWarrior league;
    numberValues(league);
    FreeAgent agent;
    numberValues(agent);
    DraftRecruit recruit;
    numberValues(recruit);
    for (std::size_t i = 0; i < AllStats.size(); ++i) {
        const Stat s = AllStats[i];
        const int place = static_cast<int>(i) + 1;
        SCOPED_TRACE(place);
        EXPECT_EQ(currentStat(roster, s), 10 + place);
        EXPECT_EQ(currentStat(shown, s), 10 + place);
        EXPECT_EQ(baseStat(roster, s), 20 + place);
        EXPECT_EQ(baseStat(shown, s), 20 + place);
        EXPECT_EQ(currentStat(league, s), 10 + place);
        EXPECT_EQ(currentStat(agent, s), 10 + place);
        EXPECT_EQ(currentStat(recruit, s), 10 + place);
    }
    currentStat(roster, Stat::Agility) += 100;
    baseStat(roster, Stat::Intangibles) += 100;
    EXPECT_EQ(roster.agility, 113);
    EXPECT_EQ(roster.baseIntangibles, 125);
}

TEST(StatFields, TheCombatTablesHoldEachStatsOwnFields)
{
    RosterWarrior roster = numberedRosterWarrior();
    LeagueWarrior league;
    numberValues(league);
    numberInjuryLosses(league);
    for (std::size_t i = 0; i < CombatStats.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        SCOPED_TRACE(place);
        const RosterCombatStat& r = RosterCombatStats[i];
        EXPECT_EQ(roster.*r.current, 10 + place);
        EXPECT_EQ(roster.*r.base, 20 + place);
        EXPECT_EQ(roster.*r.injuryLoss, 30 + place);
        EXPECT_EQ(roster.*r.brewBoost, 40 + place);
        const LeagueCombatStat& l = LeagueCombatStats[i];
        EXPECT_EQ(league.*l.current, 10 + place);
        EXPECT_EQ(league.*l.injuryLoss, 30 + place);
    }
}

}  // namespace
}  // namespace corvale
