#include "match/match_day_end.h"

#include <gtest/gtest.h>

#include "match/match_state.h"
#include "state/game_state.h"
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

TEST(MatchDayEnd, WithoutTheDayLogTheLeftoversGoAndAnAmbientTrackIsAskedFor)
{
    GameState s;
    s.match.attackTactic = 1;
    s.match.playerBleeding = 3;
    s.boxScore.playerName = "Drusus";
    s.boxScore.playerHits = 4;
    clearMatchWithoutDayLog(s);
    EXPECT_EQ(s.match.attackTactic, 0);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.boxScore.playerHits, 0);
    EXPECT_EQ(s.boxScore.playerName, "Drusus");
    EXPECT_EQ(s.ui.ambientMusicRequest, AmbientMusicRestart);
}

}  // namespace
}  // namespace corvale
