/*
 * Checks which warrior a suspension picks, how a completed mission pays out, and how the next
 * mission is drawn. The suspension and next-mission tests feed a scripted random source whose
 * entries give the low bound, the high bound and the answer, so the order of entries spells out
 * the order of draws. Checking that the script is exhausted then proves that no expected draw was
 * skipped. Payment takes no random source and leaves the mission's progress alone; starting the
 * next mission is the separate step that zeroes it.
 */
#include "league/events.h"

#include <gtest/gtest.h>

#include "roster/warrior_stats.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

RosterWarrior warrior(const std::string& name, int intangibles)
{
    RosterWarrior w;
    w.name = name;
    w.intangibles = intangibles;
    // Training values start non-zero so that a test can tell a suspended warrior, whose training
    // is wiped, from the others, who keep theirs.
    w.trainingStrength = 2;
    w.trainingStrengthProgress = 4;
    w.trainingAllStats = 1;
    w.trainingFee = 40;
    return w;
}

// --- Suspension -----------------------------------------------------------------------------

TEST(SuspendWarrior, OnlyTheOneEligibleWarriorIsChosen)
{
    GameState s;
    s.roster[2] = warrior("Crixus", 100);
    // Row 11, then slot 1 (empty), slot 3 (empty), slot 2 rolling 150 > 100, then 5 days.
    test::ScriptedRandom rng{{1, 25, 11},   {1, 3, 1}, {1, 200, 200}, {1, 3, 3},
                             {1, 200, 200}, {1, 3, 2}, {1, 200, 150}, {3, 7, 5}};
    // The slot and its roll are drawn as a pair until one is accepted, and an empty slot uses up
    // its roll too. The length of the ban is drawn only after that, which is why it comes last in
    // the script.
    const std::optional<Suspension> got = suspendWarrior(s, rng);
    ASSERT_TRUE(got);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(got->slot, 2);
    EXPECT_EQ(s.roster[2].daysAway, 5);
    EXPECT_EQ(got->message,
              "Crixus reportedly made very highly critical comments about the league and its "
              "officials today, and Arenamasters have suspended him for 5 regular season days as "
              "punishment for his comments.");
}

TEST(SuspendWarrior, AwayWarriorsAndRollsAtOrBelowIntangiblesAreRejected)
{
    GameState s;
    s.roster[1] = warrior("Varro", 120);
    s.roster[1].daysAway = 2;
    s.roster[2] = warrior("Crixus", 120);
    s.roster[3] = warrior("Gannicus", 60);
    s.ludus.primarySlot = 3;
    // Row 17 bans for 5 to 20 days, where row 11 above gives 3 to 7. Varro's 200 would beat his
    // 120, so only his absence can reject him. Crixus fails on 120 and passes on 121, because the
    // roll must be strictly higher.
    test::ScriptedRandom rng{{1, 25, 17}, {1, 3, 1},     {1, 200, 200},  // away
                             {1, 3, 2},   {1, 200, 120},                 // roll = Intangibles
                             {1, 3, 2},   {1, 200, 121}, {5, 20, 20}};
    const std::optional<Suspension> got = suspendWarrior(s, rng);
    ASSERT_TRUE(got);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(got->slot, 2);
    EXPECT_EQ(s.roster[2].daysAway, 20);
    EXPECT_EQ(s.roster[1].daysAway, 2);
    EXPECT_EQ(s.ludus.primarySlot, 3);  // another warrior's suspension keeps the primary
    EXPECT_EQ(s.roster[2].trainingFee, 0);
    EXPECT_EQ(s.roster[2].trainingStrength, 0);
    EXPECT_EQ(s.roster[2].trainingStrengthProgress, 0);
    EXPECT_EQ(s.roster[2].trainingAllStats, 0);
    EXPECT_EQ(s.roster[3].trainingFee, 40);  // the others keep training
}

// One boundary of the roll: `top` is the highest value the roll can take for these intangibles,
// `rejected` equals the intangibles, and `accepted` is one more.
struct RollCase {
    int intangibles;
    int top;
    int rejected;
    int accepted;
};

class SuspensionRoll : public ::testing::TestWithParam<RollCase> {};

TEST_P(SuspensionRoll, RangeAndThresholdFollowTheWarriorsIntangibles)
{
    const RollCase& c = GetParam();
    GameState s;
    s.roster[1] = warrior("Varro", c.intangibles);
    s.ludus.primarySlot = 1;
    test::ScriptedRandom rng{
        {1, 25, 14}, {1, 3, 1}, {1, c.top, c.rejected}, {1, 3, 1}, {1, c.top, c.accepted},
        {3, 7, 3}};
    ASSERT_TRUE(suspendWarrior(s, rng));
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.ludus.primarySlot, 0);  // the primary suspended is primary no more
}

// The range widens from 200 to 240 once intangibles reach 190. With 239 only a roll of 240 is
// accepted, so 239 is the highest value that can still be suspended.
INSTANTIATE_TEST_SUITE_P(Cases, SuspensionRoll,
                         ::testing::Values(RollCase{189, 200, 189, 190},
                                           RollCase{190, 240, 190, 191},
                                           RollCase{239, 240, 239, 240}));

// No roll from 1 to 240 exceeds 240, and Crixus is away, so drawing until someone is accepted
// would never end. Eligibility therefore has to be settled before the first draw, which the empty
// script and the unchanged state confirm.
TEST(SuspendWarrior, WithNobodyToChooseNothingIsDrawnOrChanged)
{
    GameState s;
    s.roster[1] = warrior("Varro", 240);
    s.roster[2] = warrior("Crixus", 50);
    s.roster[2].daysAway = 3;
    const GameState before = s;
    test::ScriptedRandom rng;
    EXPECT_FALSE(canSuspendSomeone(s));
    EXPECT_FALSE(suspendWarrior(s, rng));
    EXPECT_EQ(s, before);
    GameState empty;
    EXPECT_FALSE(suspendWarrior(empty, rng));
}

// --- Mission reward -------------------------------------------------------------------------

GameState completedMission(int rewardKind, int amount)
{
    GameState s;
    s.mission = {"Win 3 Straight Matches = reward", 3, 3, 3, 10, amount, rewardKind};
    s.ludus.gold = 100;
    s.ludus.influence = 1;
    return s;
}

TEST(PayMissionReward, GoldAndInfluence)
{
    GameState s = completedMission(1, 2500);
    EXPECT_EQ(payMissionReward(s), "You collected 2,500 Gold for completing the Secret Objective.");
    EXPECT_EQ(s.ludus.gold, 2600);
    // A fresh state replaces the paid one, so influence starts at 1 again and 1 + 4 gives 5.
    s = completedMission(2, 4);
    EXPECT_EQ(payMissionReward(s),
              "You collected 4 Influence Points for completing the Secret Objective.");
    EXPECT_EQ(s.ludus.influence, 5);
    EXPECT_EQ(s.mission.progress, 3);  // the close resets it
}

TEST(PayMissionReward, StatPointsAreLastingSoAResetKeepsThem)
{
    GameState s = completedMission(4, 2);
    s.roster[1].name = "Varro";
    s.roster[1].strength = s.roster[1].baseStrength = 50;
    s.roster[1].intangibles = s.roster[1].baseIntangibles = 40;
    EXPECT_EQ(payMissionReward(s),
              "All of your Warriors gained + 2 to their stats permanently for completing the "
              "Secret Objective.");
    EXPECT_EQ(s.roster[1].baseStrength, 52);
    EXPECT_EQ(s.roster[1].intangibles, 42);
    EXPECT_EQ(s.roster[1].baseIntangibles, 42);
    EXPECT_EQ(s.roster[3].strength, 2);  // an empty slot rises too
    // Restoring copies the base value over the current one. Had the reward raised only the current
    // strength, this would drop it from 52 back to 50.
    restoreCurrentStats(s, 1);
    EXPECT_EQ(s.roster[1].strength, 52);
}

// `points` and `occupied` are indexed from 0 for slots 1 to 3, while `primary` and `paid` are slot
// numbers in which 0 means none.
struct LeaderCase {
    std::array<int, 3> points;
    std::array<bool, 3> occupied;
    int primary;
    int paid;  // 0 = nobody
    const char* opening;
};

class LeaderReward : public ::testing::TestWithParam<LeaderCase> {};

TEST_P(LeaderReward, LeagueLeaderOrPrimaryOrFirstWarrior)
{
    const LeaderCase& c = GetParam();
    GameState s = completedMission(3, 3);
    for (int slot = 1; slot <= 3; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        // A slot left without a name counts as empty and cannot be paid, even if it is the primary
        // slot.
        if (c.occupied[i]) s.roster[slot].name = "Roster" + std::to_string(slot);
        s.roster[slot].leaguePoints = c.points[i];
    }
    s.ludus.primarySlot = c.primary;
    const std::string message = payMissionReward(s);
    if (c.paid == 0) {
        EXPECT_EQ(message,
                  "You have no warrior to receive the League Points for completing the Secret "
                  "Objective.");
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(s.roster[slot].leaguePoints, c.points[static_cast<std::size_t>(slot - 1)]);
        return;
    }
    EXPECT_EQ(message, std::string(c.opening) + "Roster" + std::to_string(c.paid) +
                           " received 3 League Points for completing the Secret Objective.");
    // All three slots are compared, so points paid to a second warrior would show up as well.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(s.roster[slot].leaguePoints,
                  c.points[static_cast<std::size_t>(slot - 1)] + (slot == c.paid ? 3 : 0));
}

constexpr std::array<bool, 3> All{true, true, true};
// A sole leader is paid, and a two-way tie goes to the lower slot even when another warrior is
// primary: 2, 6, 6 with primary 1 pays slot 2. Only when all three are level does the primary come
// first, as with 4, 4, 4 and primary 2. If there is no primary, or his slot is empty, the first
// occupied slot is paid under the leader's wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderReward,
    ::testing::Values(LeaderCase{{7, 3, 0}, All, 0, 1, "Current Leader "},
                      LeaderCase{{0, 4, 9}, All, 0, 3, "Current Leader "},
                      LeaderCase{{4, 4, 4}, All, 2, 2, "Current Primary Warrior "},
                      LeaderCase{{0, 0, 0}, All, 3, 3, "Current Primary Warrior "},
                      LeaderCase{{2, 6, 6}, All, 1, 2, "Current Leader "},  // two-way tie
                      LeaderCase{{5, 1, 5}, All, 0, 1, "Current Leader "},  // two-way tie
                      LeaderCase{{0, 0, 0}, All, 0, 1, "Current Leader "},  // no primary
                      LeaderCase{{0, 0, 0}, {false, true, true}, 1, 2, "Current Leader "},
                      LeaderCase{{0, 0, 0}, {false, false, false}, 0, 0, ""}));

TEST(StartNextMission, ZeroesTheProgressAndDrawsANewMission)
{
    GameState s = completedMission(1, 2500);
    // The second answer, 4, becomes the target and the number in the text, and the last, 5,
    // becomes the amount of influence.
    test::ScriptedRandom rng{{1, 5, 3}, {2, 6, 4}, {1, 4, 2}, {2, 5, 5}};
    startNextMission(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.mission.progress, 0);
    EXPECT_EQ(s.mission.target, 4);
    EXPECT_EQ(s.mission.text, "Win 4 Straight Matches = Collect 5 Influence");
}

}  // namespace
}  // namespace corvale
