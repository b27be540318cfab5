/*
 * Checks how warriors change between seasons, with the random draws scripted in the exact order
 * the code makes them. Age picks a band, and the band sets the potential step and what each roll
 * does to a stat. Roster warriors go through developRosterSlot one slot at a time, while
 * developLeague handles all league slots in one call and draws every potential loss before any
 * stat roll. The two differ in one rule: a league warrior gains only while potential is left after
 * the loss, a roster warrior whatever the potential.
 */
#include <gtest/gtest.h>

#include "roster/owned_upgrades.h"
#include "season/development.h"
#include "state/game_state.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Base and current stats start equal. Intangibles get 44, unlike the other stats, so a development
// that touched them would show.
RosterWarrior rosterWarrior(int age, int potential, int stat = 50)
{
    RosterWarrior w;
    w.name = "Varro Sur";
    w.age = age;
    w.potential = potential;
    w.strength = w.baseStrength = stat;
    w.speed = w.baseSpeed = stat;
    w.agility = w.baseAgility = stat;
    w.durability = w.baseDurability = stat;
    w.intangibles = w.baseIntangibles = 44;
    return w;
}

// The roster draws: p, d, then one roll per combat stat.
void expectRosterDraws(test::ScriptedRandom& rng, int age, int p, int d, std::array<int, 4> rolls)
{
    // The bounds come from the band of the given age, so callers pass only results. RosterBandTest
    // writes its bounds out instead, which checks the table's own numbers.
    const Range step = developmentBand(age).rosterPotentialStep;
    rng.expect(1, 200, p);
    rng.expect(step.min, step.max, d);
    for (int r : rolls) rng.expect(1, 100, r);
}

TEST(DevelopmentBands, AgesFallInTheirBands)
{
    // Both ages at each border are listed, such as 25 and 26. The ages 10 and 95 show that the
    // first and last bands are open-ended.
    const std::pair<int, int> cases[] = {{10, 0}, {16, 0}, {17, 0}, {25, 0}, {26, 1}, {33, 1},
                                         {34, 2}, {45, 2}, {46, 3}, {60, 3}, {61, 4}, {95, 4}};
    // Comparing addresses proves that the very row was chosen; two rows with equal values could
    // not pass for each other.
    for (auto [age, band] : cases)
        EXPECT_EQ(&developmentBand(age), &DevelopmentByAge[static_cast<std::size_t>(band)]) << age;
}

// Each band's potential step and stat outcomes seen through a whole slot's development:
// Strength rolls 10, Speed 20, Agility 40, Durability 74.
struct BandCase {
    int age;
    int stepMax;
    std::array<int, 4> changes;
};

class RosterBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(RosterBandTest, AgeChoosesTheBandOfBothPotentialAndStats)
{
    const BandCase c = GetParam();
    GameState state;
    state.roster[1] = rosterWarrior(c.age, 100);
    test::ScriptedRandom rng;
    rng.expect(1, 200, 200);
    // The step's upper bound depends on the band, so an age put in the wrong band would ask for a
    // different range than the one scripted.
    rng.expect(1, c.stepMax, 1);
    for (int r : {10, 20, 40, 74}) rng.expect(1, 100, r);
    developRosterSlot(state, rng, 1);
    const RosterWarrior& w = state.roster[1];
    // Ages 33 and 34 show the change of band: a roll of 20 gives +3 at 33 but only +1 at 34, and a
    // roll of 40 turns from +2 into -1.
    EXPECT_EQ(w.strength, 50 + c.changes[0]);
    EXPECT_EQ(w.speed, 50 + c.changes[1]);
    EXPECT_EQ(w.agility, 50 + c.changes[2]);
    EXPECT_EQ(w.durability, 50 + c.changes[3]);
    EXPECT_EQ(w.intangibles, 44);
    EXPECT_EQ(w.baseIntangibles, 44);
    EXPECT_TRUE(rng.exhausted());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RosterBandTest,
    ::testing::Values(BandCase{16, 3, {2, 2, 2, 1}}, BandCase{17, 3, {2, 2, 2, 1}},
                      BandCase{25, 3, {2, 2, 2, 1}}, BandCase{26, 2, {3, 3, 2, 1}},
                      BandCase{33, 2, {3, 3, 2, 1}}, BandCase{34, 2, {2, 1, -1, 0}},
                      BandCase{45, 2, {2, 1, -1, 0}}, BandCase{46, 3, {-2, -2, -1, 0}},
                      BandCase{60, 3, {-2, -2, -1, 0}}, BandCase{61, 5, {-3, -2, -1, 0}}));

// Used for roster and league alike, though their tables differ: at age 20 a roll of 1 brings a
// roster warrior +2 and a league warrior +3.
struct RollCase {
    int age;
    int roll;
    int change;
};

class RosterRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(RosterRollTest, StrengthRollAtTheRangeLimits)
{
    const RollCase c = GetParam();
    GameState state;
    // A potential of 0 does not hold back the expected gains, as a roster warrior's stats do not
    // depend on it.
    state.roster[1] = rosterWarrior(c.age, 0);
    test::ScriptedRandom rng;
    // The other three stats roll 100, which changes nothing at these ages, so strength alone
    // moves.
    expectRosterDraws(rng, c.age, 1, 1, {c.roll, 100, 100, 100});
    developRosterSlot(state, rng, 1);
    EXPECT_EQ(state.roster[1].strength, 50 + c.change);
    EXPECT_EQ(state.roster[1].baseStrength, 50 + c.change);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RosterRollTest,
    ::testing::Values(RollCase{20, 1, 2}, RollCase{20, 40, 2}, RollCase{20, 41, 1},
                      RollCase{20, 74, 1}, RollCase{20, 75, 0}, RollCase{30, 20, 3},
                      RollCase{30, 21, 2}, RollCase{30, 40, 2}, RollCase{30, 41, 1},
                      RollCase{30, 79, 1}, RollCase{30, 80, 0}, RollCase{40, 10, 2},
                      RollCase{40, 11, 1}, RollCase{40, 20, 1}, RollCase{40, 21, -1},
                      RollCase{40, 50, -1}, RollCase{40, 51, -2}, RollCase{40, 60, -2},
                      RollCase{40, 61, 0}, RollCase{50, 20, -2}, RollCase{50, 21, -1},
                      RollCase{50, 50, -1}, RollCase{50, 51, 0}, RollCase{70, 10, -3},
                      RollCase{70, 11, -2}, RollCase{70, 30, -2}, RollCase{70, 31, -1},
                      RollCase{70, 60, -1}, RollCase{70, 61, 0}, RollCase{70, 100, 0}));

// Here p is the roll compared with the potential and d the size of the step. At age 30 with
// potential 50, p = 50 and d = 2 give 52, while p = 51 gives 48.
struct PotentialCase {
    int age;
    int potential;
    int p;
    int d;
    int expected;
};

class RosterPotentialTest : public ::testing::TestWithParam<PotentialCase> {};

TEST_P(RosterPotentialTest, BandRuleComparesTheOldPotential)
{
    const PotentialCase c = GetParam();
    GameState state;
    state.roster[1] = rosterWarrior(c.age, c.potential);
    test::ScriptedRandom rng;
    // Strength rolls 1: a gain in bands 1 to 3 whatever the potential.
    expectRosterDraws(rng, c.age, c.p, c.d, {1, 100, 100, 100});
    developRosterSlot(state, rng, 1);
    // There is no ceiling, as 200 can become 201, and below 46 no floor either: -4 falls to -6 at
    // age 30. From 46 on the result is held at 0, which even lifts -5 to 0.
    EXPECT_EQ(state.roster[1].potential, c.expected);
    if (c.age <= 45) {
        EXPECT_GT(state.roster[1].strength, 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RosterPotentialTest,
                         ::testing::Values(
                             // 25 or less: rises when p <= potential, else stays.
                             PotentialCase{20, 50, 50, 3, 53}, PotentialCase{20, 50, 51, 3, 50},
                             PotentialCase{20, 200, 200, 1, 201}, PotentialCase{20, -3, 1, 2, -3},
                             // 26 to 33: rises or falls.
                             PotentialCase{30, 50, 50, 2, 52}, PotentialCase{30, 50, 51, 2, 48},
                             PotentialCase{30, 200, 200, 1, 201}, PotentialCase{30, 0, 1, 1, -1},
                             PotentialCase{30, -4, 1, 2, -6},
                             // 34 to 45: falls when p > potential.
                             PotentialCase{40, 50, 51, 2, 48}, PotentialCase{40, 50, 50, 2, 50},
                             PotentialCase{40, 200, 200, 2, 200}, PotentialCase{40, 0, 1, 2, -2},
                             // 46 and over: falls, never below 0.
                             PotentialCase{50, 2, 1, 3, 0}, PotentialCase{50, 10, 200, 3, 7},
                             PotentialCase{50, -5, 1, 1, 0}, PotentialCase{70, 3, 1, 5, 0},
                             PotentialCase{70, 40, 1, 5, 35}));

TEST(RosterDevelopment, ChangesMoveCurrentAndBaseAlikeAndStopAtZero)
{
    GameState state;
    RosterWarrior w = rosterWarrior(50, 10);
    w.strength = 60;  // 5 over base from upgrades
    w.baseStrength = 55;
    w.speed = 6;  // a loss of 2 that only 1 point of base can take
    w.baseSpeed = 1;
    w.agility = 5;
    w.baseAgility = 0;
    state.roster[1] = w;
    test::ScriptedRandom rng;
    // At age 50 a roll of 1 means -2 for the first three stats, and the 100 leaves durability
    // alone.
    expectRosterDraws(rng, 50, 1, 1, {1, 1, 1, 100});
    const DevelopmentChanges changes = developRosterSlot(state, rng, 1);
    const RosterWarrior& after = state.roster[1];
    // Current and base lose the same amount, and the base limits it. Strength loses the full 2 and
    // keeps its 5 over base; speed has 1 point of base, so it loses 1; agility has none and loses
    // nothing.
    EXPECT_EQ(after.strength, 58);
    EXPECT_EQ(after.baseStrength, 53);
    EXPECT_EQ(after.speed, 5);
    EXPECT_EQ(after.baseSpeed, 0);
    EXPECT_EQ(after.agility, 5);
    EXPECT_EQ(after.baseAgility, 0);
    // The texts report what was really taken, not what was rolled: speed shows "-1" for a roll of
    // -2, and a stat that did not move gives an empty text.
    EXPECT_EQ(changes, (DevelopmentChanges{"-2", "-1", "", ""}));
}

TEST(RosterDevelopment, EmptySlotIsNotDeveloped)
{
    GameState state;
    state.roster[2] = rosterWarrior(30, 40);
    // The name alone decides whether a slot is empty; age, potential and stats are still filled
    // in. No draw is scripted, because an empty slot must not use up any.
    state.roster[2].name.clear();
    const RosterWarrior before = state.roster[2];
    test::ScriptedRandom rng;
    EXPECT_EQ(developRosterSlot(state, rng, 2), DevelopmentChanges{});
    EXPECT_EQ(state.roster[2], before);
}

TEST(RosterDevelopmentLine, CommaAfterEveryChangedStatAndNoneAfterPlusZero)
{
    EXPECT_EQ(rosterDevelopmentLine("Varro Sur", {}),
              "Varro Sur: Strength: +0 Speed: +0 Agility: +0 Durability: +0");
    // An empty change prints as "+0" without a comma, and a changed stat brings its comma along
    // even at the end of the line.
    EXPECT_EQ(rosterDevelopmentLine("Varro Sur", {"+2", "", "-1", "+1"}),
              "Varro Sur: Strength: +2, Speed: +0 Agility: -1, Durability: +1,");
    EXPECT_EQ(rosterDevelopmentLine("Varro Sur", {"", "-3", "", ""}),
              "Varro Sur: Strength: +0 Speed: -3, Agility: +0 Durability: +0");
}

// The league's draws: nine potential losses, then four rolls per slot. Slot 1 is the warrior
// under test; the others roll 100 (no change in any band).
struct LeagueScript {
    GameState state;
    test::ScriptedRandom rng;

    LeagueScript(int age, int potential, int d, std::array<int, 4> rolls)
    {
        // The other slots are 20 years old, so each asks for a loss from 1 to 4, and their later
        // rolls of 100 leave their stats as they are.
        for (LeagueWarrior& w : state.league) {
            w.name = "League";
            w.age = 20;
            w.potential = 50;
            w.strength = w.speed = w.agility = w.durability = 50;
            w.intangibles = 33;
        }
        state.league[1].age = age;
        state.league[1].potential = potential;
        const Range loss = developmentBand(age).leaguePotentialLoss;
        // Order matters: all potential losses come first, slot by slot, then the rolls of slot 1,
        // then 4 x 8 = 32 rolls for the remaining slots.
        rng.expect(loss.min, loss.max, d);
        for (int slot = 2; slot <= LeagueSlots; ++slot) rng.expect(1, 4, 1);
        for (int r : rolls) rng.expect(1, 100, r);
        for (int i = 0; i < 4 * (LeagueSlots - 1); ++i) rng.expect(1, 100, 100);
    }
    // Runs the season once and hands back slot 1. The script is used up by this, so a LeagueScript
    // serves a single call, and the reference holds only as long as the object lives.
    const LeagueWarrior& developed()
    {
        developLeague(state, rng);
        EXPECT_TRUE(rng.exhausted());
        return state.league[1];
    }
};

TEST(LeagueDevelopment, PotentialLossByBand)
{
    // Strength rolls 10, Speed 20, Agility 40, Durability 59.
    struct Case {
        int age;
        Range loss;
        std::array<int, 4> changes;
    };
    const Case cases[] = {
        {18, {1, 4}, {3, 3, 2, 0}},      {25, {1, 4}, {3, 3, 2, 0}},
        {26, {2, 6}, {5, 5, 3, 1}},      {33, {2, 6}, {5, 5, 3, 1}},
        {34, {3, 10}, {2, 1, -1, -2}},   {45, {3, 10}, {2, 1, -1, -2}},
        {46, {4, 12}, {-2, -2, -1, 0}},  {60, {4, 12}, {-2, -2, -1, 0}},
        {61, {5, 19}, {-3, -2, -1, -1}},
    };
    for (const Case& c : cases) {
        // The largest loss of the band is drawn. Starting from 100, at least 81 is left, so no
        // gain in the table is withheld.
        LeagueScript s(c.age, 100, c.loss.max, {10, 20, 40, 59});
        const LeagueWarrior& w = s.developed();
        EXPECT_EQ(w.potential, 100 - c.loss.max) << c.age;
        EXPECT_EQ(w.strength, 50 + c.changes[0]) << c.age;
        EXPECT_EQ(w.speed, 50 + c.changes[1]) << c.age;
        EXPECT_EQ(w.agility, 50 + c.changes[2]) << c.age;
        EXPECT_EQ(w.durability, 50 + c.changes[3]) << c.age;
        EXPECT_EQ(w.intangibles, 33) << c.age;
    }
}

class LeagueRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(LeagueRollTest, StrengthRollAtTheRangeLimits)
{
    const RollCase c = GetParam();
    // With 100 potential and the band's smallest loss, some is always left, and the rolls show
    // their full effect.
    LeagueScript s(c.age, 100, developmentBand(c.age).leaguePotentialLoss.min,
                   {c.roll, 100, 100, 100});
    EXPECT_EQ(s.developed().strength, 50 + c.change);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LeagueRollTest,
    ::testing::Values(RollCase{20, 1, 3}, RollCase{20, 20, 3}, RollCase{20, 21, 2},
                      RollCase{20, 49, 2}, RollCase{20, 50, 0}, RollCase{30, 20, 5},
                      RollCase{30, 21, 3}, RollCase{30, 40, 3}, RollCase{30, 41, 1},
                      RollCase{30, 59, 1}, RollCase{30, 60, 0}, RollCase{40, 10, 2},
                      RollCase{40, 11, 1}, RollCase{40, 20, 1}, RollCase{40, 21, -1},
                      RollCase{40, 50, -1}, RollCase{40, 51, -2}, RollCase{40, 60, -2},
                      RollCase{40, 61, 0}, RollCase{50, 20, -2}, RollCase{50, 21, -1},
                      RollCase{50, 50, -1}, RollCase{50, 51, 0}, RollCase{70, 10, -3},
                      RollCase{70, 11, -2}, RollCase{70, 30, -2}, RollCase{70, 31, -1},
                      RollCase{70, 60, -1}, RollCase{70, 61, 0}));

TEST(LeagueDevelopment, PotentialFloorAndTheGainGate)
{
    {
        // Potential 1 always ends at 0 in the youngest band: no gain this season.
        LeagueScript s(20, 1, 1, {1, 20, 49, 1});
        const LeagueWarrior& w = s.developed();
        EXPECT_EQ(w.potential, 0);
        // The rolls would bring 3, 3, 2 and 3, but the gate looks at the potential after the loss,
        // so the rating stays at 200.
        EXPECT_EQ(w.rating(), 200);
    }
    {
        // 3 in the oldest band with d = 19 ends at 0, not -16.
        LeagueScript s(70, 3, 19, {100, 100, 100, 100});
        EXPECT_EQ(s.developed().potential, 0);
    }
    {
        // At 0 a veteran can only fall or stay: +2 and +1 withheld, -1 and -2 taken.
        LeagueScript s(40, 2, 3, {10, 20, 21, 60});
        const LeagueWarrior& w = s.developed();
        EXPECT_EQ(w.potential, 0);
        EXPECT_EQ(w.strength, 50);
        EXPECT_EQ(w.speed, 50);
        EXPECT_EQ(w.agility, 49);
        EXPECT_EQ(w.durability, 48);
    }
    {
        // Any potential left after the loss lets the gains through; gains spend none of it.
        LeagueScript s(30, 7, 6, {20, 20, 20, 20});
        const LeagueWarrior& w = s.developed();
        EXPECT_EQ(w.potential, 1);
        // One point of potential is enough for four gains of 5, 200 + 20 = 220.
        EXPECT_EQ(w.rating(), 220);
    }
}

TEST(LeagueDevelopment, LossesStopAtZeroAndInjuriesStayAsTheyAre)
{
    LeagueScript s(70, 0, 5, {10, 10, 100, 100});
    // The script depends on age but not on stats or injuries, so these may still be changed before
    // developed() runs.
    s.state.league[1].strength = 1;
    s.state.league[1].speed = 120;
    s.state.league[1].injury = "Sprained Wrist";
    s.state.league[1].injuryDays = 4;
    s.state.league[1].injuryStrengthLoss = 3;
    const LeagueWarrior& w = s.developed();
    // A roll of 10 at age 70 takes 3: strength stops at 0 instead of -2, and speed goes from 120
    // to 117.
    EXPECT_EQ(w.strength, 0);
    EXPECT_EQ(w.speed, 117);
    EXPECT_EQ(w.injury, "Sprained Wrist");
    EXPECT_EQ(w.injuryDays, 4);
    EXPECT_EQ(w.injuryStrengthLoss, 3);
}

}  // namespace
}  // namespace corvale
