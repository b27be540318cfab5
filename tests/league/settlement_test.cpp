/*
 * Settles league bets through settleBet and checks the returned line, the gold, the mission
 * progress and the cleared bet. Each bet is written straight into a rival match and then settled
 * with the match number and the winning side. The stake leaves the gold only when the bet is lost,
 * so a win adds the payout alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "league/league_match.h"
#include "league_fixture.h"

namespace corvale {
namespace {

struct PayoutCase {
    const char* odds;
    int stake;
    std::string line;
    int payout;
};

class WonBet : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(WonBet, PaysTheStakeTimesTheOddsInWholeGold)
{
    const PayoutCase& c = GetParam();
    GameState s = test::leagueDay();
    s.ludus.gold = 1000;
    s.rivalMatches[2].betSide = 2;
    s.rivalMatches[2].betAmount = c.stake;
    s.rivalMatches[2].oddsB = c.odds;
    EXPECT_EQ(settleBet(s, 2, 2), c.line);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 1000 + c.payout);
    EXPECT_EQ(s.rivalMatches[2].betSide, 0);
    EXPECT_EQ(s.rivalMatches[2].betAmount, 0);
}

// Crosses ten odds texts with three stakes into 30 cases. The odds are kept as tenths so that the
// payout stays an integer: 250 at "0.7 to 1" gives 250 * 7 / 10 = 175. The stakes are multiples of
// ten, so the division drops nothing.
std::vector<PayoutCase> payoutCases()
{
    const std::pair<const char*, int> odds[] = {
        {"0.5 to 1", 5}, {"0.7 to 1", 7},  {"0.8 to 1", 8}, {"1 to 1", 10}, {"1.5 to 1", 15},
        {"2 to 1", 20},  {"2.5 to 1", 25}, {"3 to 1", 30},  {"4 to 1", 40}, {"5 to 1", 50}};
    std::vector<PayoutCase> cases;
    for (const auto& [text, tenths] : odds) {
        for (int stake : {100, 250, 500}) {
            const int payout = stake * tenths / 10;
            cases.push_back(
                {text, stake, "Wager won! + " + std::to_string(payout) + " Gold", payout});
        }
    }
    return cases;
}

// The index names the case because test names cannot hold the spaces and dots of the odds texts.
INSTANTIATE_TEST_SUITE_P(OddsTable, WonBet, ::testing::ValuesIn(payoutCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Settlement, SpotChecksOfThePayout)
{
    EXPECT_EQ(payoutTenths(250, "0.7 to 1"), 1750);
    EXPECT_EQ(payoutTenths(100, "0.5 to 1"), 500);
    EXPECT_EQ(payoutTenths(100, "5 to 1"), 5000);
    // One trailing space is enough to miss the table, and a miss gives 0.
    EXPECT_EQ(payoutTenths(100, "5 to 1 "), 0);
}

TEST(Settlement, ALostBetTakesTheStakeEvenBelowZero)
{
    GameState s = test::leagueDay();
    s.ludus.gold = 200;
    s.mission.kind = MissionCollectGold;
    s.mission.progress = 300;
    s.rivalMatches[1].betSide = 1;
    s.rivalMatches[1].betAmount = 500;
    EXPECT_EQ(settleBet(s, 1, 2), "Wager lost! - 500 Gold");
    EXPECT_DOUBLE_EQ(s.ludus.gold, -300);
    // A loss lowers the gold but is not taken off the mission's progress.
    EXPECT_EQ(s.mission.progress, 300);
    EXPECT_EQ(s.rivalMatches[1].betSide, 0);
    EXPECT_EQ(s.rivalMatches[1].betAmount, 0);
}

TEST(Settlement, NoBetPaysAndShowsNothing)
{
    GameState s = test::leagueDay();
    s.ludus.gold = 200;
    EXPECT_EQ(settleBet(s, 3, 1), "");
    EXPECT_DOUBLE_EQ(s.ludus.gold, 200);
}

TEST(Settlement, AnOddsTextOutsideTheTablePaysNothingButClearsTheBet)
{
    GameState s = test::leagueDay();
    s.ludus.gold = 200;
    s.mission.kind = MissionCollectGold;
    // The capital T keeps this text out of the table, since the match is case-sensitive.
    s.rivalMatches[1].oddsA = "3 To 1";
    s.rivalMatches[1].betSide = 1;
    s.rivalMatches[1].betAmount = 100;
    EXPECT_EQ(settleBet(s, 1, 1), "");
    EXPECT_DOUBLE_EQ(s.ludus.gold, 200);
    EXPECT_EQ(s.mission.progress, 0);
    EXPECT_EQ(s.rivalMatches[1].betSide, 0);
    EXPECT_EQ(s.rivalMatches[1].betAmount, 0);
}

TEST(Settlement, AWonBetCountsOnlyForAGoldMission)
{
    for (int kind : {MissionCollectGold, MissionBribeOpponents}) {
        GameState s = test::leagueDay();
        s.mission.kind = kind;
        s.mission.progress = 10;
        s.rivalMatches[4].oddsA = "2.5 to 1";
        s.rivalMatches[4].betSide = 1;
        s.rivalMatches[4].betAmount = 250;
        EXPECT_EQ(settleBet(s, 4, 1), "Wager won! + 625 Gold");
        // The payout, 250 * 25 / 10 = 625, joins the 10 already there only for the gold mission.
        EXPECT_EQ(s.mission.progress, kind == MissionCollectGold ? 635 : 10) << kind;
    }
}

}  // namespace
}  // namespace corvale
