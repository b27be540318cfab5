/*
 * Checks how a roster slot is emptied, filled and found. Tests start from veteran(), a warrior
 * with values in many fields, and fillHeadToHead(), so that a value left behind shows up. Emptying
 * and filling also touch data kept outside the roster entry: head-to-head records, the bar and the
 * day's gain marks. The tests therefore look at neighbouring slots too, which must stay as they
 * were.
 */
#include "roster/roster_slots.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

// Gives the fields values that differ from those of an emptied slot, such as energy 40 instead of
// 100, so that a reset that misses one is noticed. A new field that leaves with the warrior
// belongs here as well.
RosterWarrior veteran()
{
    RosterWarrior w;
    w.name = "Old Varro";
    w.portrait = 7;
    w.age = 31;
    w.strength = 60;
    w.baseStrength = 55;
    w.seasonWins = 3;
    w.seasonLosses = 2;
    w.seasonKills = 1;
    w.careerWins = 20;
    w.careerLosses = 9;
    w.careerKills = 4;
    w.leaguePoints = 8;
    w.injury = "Broken Rib";
    w.injuryPercent = 12;
    w.injuryDays = 3;
    w.injuryStrengthLoss = 2;
    w.energy = 40;
    w.salary = 300;
    w.contractSeasons = 2;
    w.weaponName = "Mace";
    w.weaponDamageMin = 3;
    w.weaponDamageMax = 9;
    w.weaponDurability = 10;
    w.weaponDurabilityMax = 20;
    w.brewIntolerance = 30;
    w.brewTaken = 2;
    w.brewBoostStrength = 5;
    w.daysAway = 2;
    w.questKind = "major";
    w.questDanger = 40;
    w.questGlory = 50;
    w.trainingStrength = 2;
    w.trainingStrengthProgress = 7;
    w.trainingAllStats = 1;
    w.trainingAllStatsProgress = 3;
    w.trainingFee = 45;
    return w;
}

void fillHeadToHead(GameState& s)
{
    // Builds the wins from slot and opponent, so a cleared or misplaced row can be told apart:
    // slot 2 against opponent 3 gets 23 wins.
    for (int r = 1; r <= RosterSlots; ++r)
        for (int l = 1; l <= LeagueSlots; ++l) s.headToHead[r][l] = {r * 10 + l, l};
}

TEST(EmptyRosterSlot, FreesTheSlotAndClearsWhatLeavesWithTheWarrior)
{
    GameState s;
    s.roster[2] = veteran();
    fillHeadToHead(s);
    emptyRosterSlot(s, 2);
    const RosterWarrior& w = s.roster[2];
    EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(w.weaponName, "");
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.injuryStrengthLoss, 0);
    EXPECT_EQ(w.leaguePoints, 0);
    EXPECT_EQ(w.brewIntolerance, 0);
    EXPECT_EQ(w.brewTaken, 0);
    EXPECT_EQ(w.seasonWins + w.seasonLosses + w.seasonKills, 0);
    EXPECT_EQ(w.careerWins + w.careerLosses + w.careerKills, 0);
    EXPECT_EQ(w.contractSeasons, 0);
    EXPECT_EQ(w.salary, 0);
    EXPECT_EQ(w.trainingFee, 0);
    EXPECT_EQ(w.trainingStrength, 0);
    EXPECT_EQ(w.trainingAllStatsProgress, 0);
    EXPECT_EQ(w.daysAway, 0);
    EXPECT_EQ(w.questKind, "");
    // What the Memorial or the next signing might still look at stays.
    EXPECT_EQ(w.portrait, 7);
    EXPECT_EQ(w.baseStrength, 55);
    // The emptied slot's row goes back to its default, while the rows on both sides keep their 10
    // + l and 30 + l wins.
    for (int l = 1; l <= LeagueSlots; ++l) {
        EXPECT_EQ(s.headToHead[2][l], HeadToHead{});
        EXPECT_EQ(s.headToHead[1][l].wins, 10 + l);
        EXPECT_EQ(s.headToHead[3][l].wins, 30 + l);
    }
}

// An Illegal Tactics bar belongs to the warrior it fell on: it goes with him, another
// slot's bar stays.
TEST(EmptyRosterSlot, TheBarGoesWithItsWarrior)
{
    GameState s;
    s.roster[2] = veteran();
    s.roster[3] = veteran();
    s.ludus.barredSlot = 2;
    s.ludus.illegalTacticsFired = 1;
    // Slot 3 is emptied first, while the bar is on slot 2, to show that the bar is compared with
    // the slot and not simply cleared.
    emptyRosterSlot(s, 3);
    EXPECT_EQ(s.ludus.barredSlot, 2);
    emptyRosterSlot(s, 2);
    EXPECT_EQ(s.ludus.barredSlot, 0);
}

TEST(FillRosterSlot, NewcomerInheritsNothingFromThePredecessor)
{
    GameState s;
    s.roster[3] = veteran();
    fillHeadToHead(s);
    // Marks are stored by slot, not by warrior, so those of slot 3 would appear beside the
    // newcomer if they stayed. The mark of slot 1 checks that the neighbours keep theirs.
    s.dayLedger.strengthGainMark[3] = 2;
    s.dayLedger.allStatsGainMark[3] = 1;
    s.dayLedger.speedGainMark[1] = 1;
    emptyRosterSlot(s, 3);

    RosterWarrior newcomer;
    newcomer.name = "Young Cato";
    newcomer.age = 18;
    newcomer.strength = 40;
    newcomer.baseStrength = 40;
    newcomer.careerWins = 2;
    newcomer.salary = 100;
    newcomer.contractSeasons = 1;
    newcomer.energy = 100;
    fillRosterSlot(s, 3, newcomer);

    const RosterWarrior& w = s.roster[3];
    EXPECT_EQ(w.name, "Young Cato");
    EXPECT_EQ(w.age, 18);
    EXPECT_EQ(w.strength, 40);
    EXPECT_EQ(w.careerWins, 2);
    EXPECT_EQ(w.salary, 100);
    EXPECT_EQ(w.contractSeasons, 1);
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.weaponName, "");
    EXPECT_EQ(w.trainingFee, 0);
    EXPECT_EQ(w.daysAway, 0);
    EXPECT_EQ(s.dayLedger.strengthGainMark[3], 0);
    EXPECT_EQ(s.dayLedger.allStatsGainMark[3], 0);
    EXPECT_EQ(s.dayLedger.speedGainMark[1], 1);
    for (int l = 1; l <= LeagueSlots; ++l) EXPECT_EQ(s.headToHead[3][l], HeadToHead{});
}

// Fills a slot without emptying it first, using a warrior who brings along training, quest,
// injury, weapon and brew values. These are reset on entry, while name, career and contract are
// kept. The head-to-head row is cleared by the fill itself.
TEST(FillRosterSlot, ResetsRosterOnlyFieldsEvenWhenTheNewcomerCarriesThem)
{
    GameState s;
    fillHeadToHead(s);
    RosterWarrior w = veteran();
    fillRosterSlot(s, 1, w);
    const RosterWarrior& in = s.roster[1];
    EXPECT_EQ(in.name, "Old Varro");
    EXPECT_EQ(in.trainingFee, 0);
    EXPECT_EQ(in.trainingStrengthProgress, 0);
    EXPECT_EQ(in.questKind, "");
    EXPECT_EQ(in.questDanger, 0);
    EXPECT_EQ(in.injuryPercent, 0);
    EXPECT_EQ(in.weaponDurabilityMax, 0);
    EXPECT_EQ(in.brewIntolerance, 0);
    EXPECT_EQ(in.brewBoostStrength, 0);
    EXPECT_EQ(in.careerWins, 20);
    EXPECT_EQ(in.contractSeasons, 2);
    EXPECT_EQ(s.headToHead[1][5], HeadToHead{});
}

// Slots count from 1, which leaves 0 free to mean that the roster is full. With 1 and 3 taken the
// gap at 2 is found, and naming the third warrior leaves no free slot.
TEST(FirstEmptyRosterSlot, LowestFreeSlotOrNone)
{
    GameState s;
    EXPECT_EQ(firstEmptyRosterSlot(s), 1);
    s.roster[1].name = "A";
    s.roster[3].name = "C";
    EXPECT_EQ(firstEmptyRosterSlot(s), 2);
    s.roster[2].name = "B";
    EXPECT_EQ(firstEmptyRosterSlot(s), 0);
}

}  // namespace
}  // namespace corvale
