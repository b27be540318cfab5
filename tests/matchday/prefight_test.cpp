/*
 * Enters the pre-fight twice on one day. The first entry returns true, draws an attendance and
 * adds the earnings to the gold; the second returns false and leaves those figures alone, yet
 * still puts the attitude back to Normal.
 */
#include "matchday/prefight.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {
namespace {

// Every entry starts from the Normal attitude; only the day's first entry pays the earnings.
TEST(EnterPrefight, PaysOnceAndStartsEachEntryFromNormal)
{
    GameState s;
    s.ludus.arenaLevel = 1;
    s.arenaLevels[1].capacity = 5000;
    s.ludus.primarySlot = 1;
    s.roster[1].name = "Aulus Varro";
    s.ludus.gold = 1000;
    s.dayLedger.battleAttitude = AttitudeAggressive;
    SeededRandom rng(5);

    EXPECT_TRUE(enterPrefight(s, rng));
    EXPECT_EQ(s.dayLedger.battleAttitude, AttitudeNormal);
    EXPECT_GT(s.dayLedger.attendance, 0);
    EXPECT_GT(s.ludus.gold, 1000);

    // A copy, so the second entry is compared with the figures as the first one left them.
    const DayLedger paid = s.dayLedger;
    const double gold = s.ludus.gold;
    ASSERT_TRUE(chooseAttitude(s, AttitudeCautious));
    EXPECT_FALSE(enterPrefight(s, rng));
    EXPECT_EQ(s.dayLedger.battleAttitude, AttitudeNormal);
    EXPECT_EQ(s.dayLedger.attendance, paid.attendance);
    EXPECT_EQ(s.dayLedger.earnings, paid.earnings);
    EXPECT_DOUBLE_EQ(s.ludus.gold, gold);
}

}  // namespace
}  // namespace corvale
