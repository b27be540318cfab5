/*
 * Checks that taking the funeral notice clears its flag, so a second call for the same death gets
 * nothing.
 */
#include "match/match_day_end.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

TEST(FuneralNotice, IsTakenOnce)
{
    GameState s;
    s.dayLog.deathToday = 1;
    EXPECT_TRUE(takeFuneralNotice(s));
    EXPECT_EQ(s.dayLog.deathToday, 0);
    EXPECT_FALSE(takeFuneralNotice(s));
}

}  // namespace
}  // namespace corvale
