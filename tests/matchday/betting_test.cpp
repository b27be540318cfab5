/*
 * Checks the bets a player can place on rival matches through panels that open and close. The
 * table test replays clicks on a fresh state: an icon click toggles a match's panel and yields the
 * stakes it offers, a stake click places a bet. Panels share the gold and the day's running total
 * of bets, so a bet on one match narrows what another can offer or accept. Further tests cover two
 * panels opened before any bet, and what is displayed after a reload.
 */
#include "matchday/betting.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"

namespace corvale {
namespace {

// Stakes offered by a panel, as (side, stake) pairs in button order.
std::vector<std::pair<int, int>> offered(const BetPanel& p)
{
    std::vector<std::pair<int, int>> out;
    // Relies on the two sides being consecutive numbers; the pairs come out side by side, smallest
    // stake first, and the vector comparisons depend on that order.
    for (int side = BetSideA; side <= BetSideB; ++side)
        for (std::size_t k = 0; k < 3; ++k)
            if (p.stakes[stakeButton(side, k)]) out.emplace_back(side, BetStakes[k]);
    return out;
}

GameState withGold(double gold, int betsTotal = 0)
{
    GameState s;
    s.ludus.gold = gold;
    s.dayLedger.betsTotal = betsTotal;
    return s;
}

// One click on a match's schedule: the icon, or a stake button.
struct Click {
    // A brace list with the match alone, such as {1}, is an icon click, because side and stake
    // default to 0.
    int match;
    int side = 0;  // 0 = the bet icon
    int stake = 0;
};

struct BetCase {
    const char* name;
    double gold;
    std::vector<Click> clicks;
    std::vector<std::pair<int, int>> lastPanel;  // what the last icon click offered
    int betsTotal;
    int side1, amount1, open1;  // match 1 afterwards
};

class BetTransitions : public ::testing::TestWithParam<BetCase> {};

TEST_P(BetTransitions, FromClickToClick)
{
    const BetCase& c = GetParam();
    GameState s = withGold(c.gold);
    std::vector<std::pair<int, int>> last;
    for (const Click& k : c.clicks) {
        // Each icon click overwrites `last`, so only the final one is compared; with no icon click
        // it stays empty, as in NoBetOnAClosedPanel.
        if (k.side == 0)
            last = offered(toggleBetPanel(s, k.match));
        else
            placeBet(s, k.match, k.side, k.stake);
    }
    EXPECT_EQ(last, c.lastPanel);
    EXPECT_EQ(s.dayLedger.betsTotal, c.betsTotal);
    // Only match 1 is inspected here; a click on match 2 shows up through the last panel and the
    // total.
    const RivalMatch& m = s.rivalMatches[1];
    EXPECT_EQ(m.betSide, c.side1);
    EXPECT_EQ(m.betAmount, c.amount1);
    EXPECT_EQ(m.betPanelOpen, c.open1);
    EXPECT_DOUBLE_EQ(s.ludus.gold, c.gold);  // a bet never moves gold
}

using P = std::vector<std::pair<int, int>>;
const P AllSix = {{1, 100}, {1, 250}, {1, 500}, {2, 100}, {2, 250}, {2, 500}};

// In SecondPanelAfter500, 500 of the 600 gold is already staked, so match 2 can offer just 100 on
// either side. A click on the icon of an open panel closes it and cancels its bet, which brings
// the total back to 0 and lets the next click offer all six again.
INSTANTIATE_TEST_SUITE_P(
    Table, BetTransitions,
    ::testing::Values(
        BetCase{"OpenOffersAllSixUpToTheGold", 600, {{1}}, AllSix, 0, 0, 0, 1},
        BetCase{"SecondPanelAfter500",
                600,
                {{1}, {1, 1, 500}, {2}},
                P{{1, 100}, {2, 100}},
                500,
                1,
                500,
                1},
        BetCase{"EqualityOffersTheStake",
                250,
                {{1}},
                P{{1, 100}, {1, 250}, {2, 100}, {2, 250}},
                0,
                0,
                0,
                1},
        BetCase{"TooPoorPanelOpensEmptyAndCloses", 99, {{1}, {1}}, P{}, 0, 0, 0, 0},
        BetCase{"CancelTakesTheStakeBack", 1000, {{1}, {1, 2, 250}, {1}}, P{}, 0, 0, 0, 0},
        BetCase{"ReopenAtOnceAfterCancel", 1000, {{1}, {1, 2, 250}, {1}, {1}}, AllSix, 0, 0, 0, 1},
        BetCase{"SameBetTwiceCountsOnce",
                1000,
                {{1}, {1, 1, 100}, {1, 1, 100}},
                AllSix,
                100,
                1,
                100,
                1},
        BetCase{"NoBetOnAClosedPanel", 1000, {{1, 1, 100}}, P{}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetLimit, TwoPanelsOpenedFirstCannotStakeMoreThanTheGoldTogether)
{
    GameState s = withGold(600);
    toggleBetPanel(s, 1);
    toggleBetPanel(s, 2);  // both offered 500 when they opened
    EXPECT_TRUE(placeBet(s, 1, BetSideA, 500));
    // The offer made at opening is not enough: the limit is checked again when the bet is placed,
    // and 500 + 500 exceeds 600.
    EXPECT_FALSE(placeBet(s, 2, BetSideB, 500));
    EXPECT_EQ(s.rivalMatches[2].betSide, 0);
    // The refusal leaves the panel open, and 500 + 100 equals the gold exactly, which is still
    // allowed.
    EXPECT_TRUE(placeBet(s, 2, BetSideB, 100));
    EXPECT_EQ(s.dayLedger.betsTotal, 600);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 600);
}

TEST(BetReload, BetsInForceShowAndAnOpenPanelWithoutABetLooksClosed)
{
    GameState s = withGold(1000);
    toggleBetPanel(s, 1);
    placeBet(s, 1, BetSideB, 250);
    toggleBetPanel(s, 3);  // opened, no bet
    const BetPanel bet = loadedBetPanel(s, 1);
    EXPECT_TRUE(bet.open);
    // With a bet in force, the reloaded panel shows that one stake and not the others the gold
    // would cover.
    EXPECT_EQ(offered(bet), (P{{2, 250}}));
    // Loading the view leaves the state's open flag set, which is why the clicks below differ.
    const BetPanel open = loadedBetPanel(s, 3);
    EXPECT_FALSE(open.open);
    EXPECT_TRUE(offered(open).empty());
    // The first click on it only closes what is still open; the next opens it.
    EXPECT_FALSE(toggleBetPanel(s, 3).open);
    // These two calls change the state, so their order matters.
    EXPECT_TRUE(toggleBetPanel(s, 3).open);
    // The icons show from 100 gold.
    EXPECT_TRUE(betIconsShown(withGold(100)));
    EXPECT_FALSE(betIconsShown(withGold(99.5)));
}

}  // namespace
}  // namespace corvale
