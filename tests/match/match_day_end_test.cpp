#include "match/match_day_end.h"

#include <gtest/gtest.h>

#include <string>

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

struct SemiFinalCase {
    const char* name;
    std::int32_t playerWon;
    std::int32_t inFinal;
    const char* next;
};

class SemiFinal : public ::testing::TestWithParam<SemiFinalCase> {};

TEST_P(SemiFinal, ClearsTheMatchAndPicksTheNextScreen)
{
    const SemiFinalCase& c = GetParam();
    GameState s;
    s.match.playerWon = c.playerWon;
    s.match.playerBleeding = 2;
    s.match.opponentBleeding = 5;
    s.boxScore.playerName = "Drusus";
    s.boxScore.opponentHits = 7;
    EXPECT_EQ(std::string(finishSemiFinal(s)), c.next);
    EXPECT_EQ(s.championship.playerInFinal, c.inFinal);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.match.opponentBleeding, 0);
    EXPECT_EQ(s.boxScore.playerName, "");
    EXPECT_EQ(s.boxScore.opponentHits, 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SemiFinal,
                         ::testing::Values(SemiFinalCase{"Lost", 0, 0, "winner"},
                                           SemiFinalCase{"WonByDefeat", WonByDefeat, 1, "champ"},
                                           SemiFinalCase{"WonByKill", WonByKill, 1, "champ"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
