/*
 * Checks the step from one arena level to the next and the map that displays the levels. A helper
 * builds a game state from a level, a win count and an amount of gold. The table test tries one
 * promotion on such a state and compares the answer, the level and the gold left, while the map
 * test reads the view made from other such states.
 */
#include "matchday/arena_levels.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace corvale {
namespace {

GameState arenas(int level, int wins, double gold)
{
    GameState s;
    const char* cities[] = {"Capua", "Pompeii", "Ravenna", "Rome"};
    const int capacity[] = {5000, 25000, 60000, 100000};
    // Levels count from 1 in the state, the local arrays from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        s.arenaLevels[k].city = cities[k - 1];
        s.arenaLevels[k].capacity = capacity[k - 1];
    }
    // Entry k holds what it takes to go from level k to k + 1, so level 4 gets no promotion
    // values.
    s.arenaLevels[1].promotionWins = 10;
    s.arenaLevels[1].promotionPrice = 2000;
    s.arenaLevels[2].promotionWins = 40;
    s.arenaLevels[2].promotionPrice = 7500;
    s.arenaLevels[3].promotionWins = 100;
    s.arenaLevels[3].promotionPrice = 15000;
    s.ludus.arenaLevel = static_cast<std::int16_t>(level);
    s.manager.careerWins = wins;
    s.ludus.gold = gold;
    return s;
}

struct PromotionCase {
    const char* name;
    int level, wins;
    double gold;
    // The promotion tried, from level k to k + 1; it is separate from `level` so that a case can
    // ask for one that doesn't fit.
    int k;
    bool promoted;
};

class ArenaPromotion : public ::testing::TestWithParam<PromotionCase> {};

TEST_P(ArenaPromotion, NeedsTheLevelTheWinsAndTheGold)
{
    const PromotionCase& c = GetParam();
    GameState s = arenas(c.level, c.wins, c.gold);
    const double price = s.arenaLevels[c.k].promotionPrice;
    EXPECT_EQ(promoteArena(s, c.k), c.promoted);
    EXPECT_EQ(s.ludus.arenaLevel, c.promoted ? c.level + 1 : c.level);
    // A refused promotion must leave the gold whole, and a granted one takes the price once: 9000
    // - 7500 leaves 1500 in TwoToThree.
    EXPECT_DOUBLE_EQ(s.ludus.gold, c.promoted ? c.gold - price : c.gold);
}

// Both limits are inclusive: 10 wins with 2000 gold pass, 9 wins or 1999.5 gold do not. The last
// three cases have wins and gold to spare, so only the level can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Table, ArenaPromotion,
    ::testing::Values(PromotionCase{"ExactWinsAndGold", 1, 10, 2000, 1, true},
                      PromotionCase{"OneWinShort", 1, 9, 2000, 1, false},
                      PromotionCase{"OneGoldShort", 1, 10, 1999.5, 1, false},
                      PromotionCase{"TwoToThree", 2, 40, 9000, 2, true},
                      PromotionCase{"ThreeToFour", 3, 100, 15000, 3, true},
                      PromotionCase{"WrongLevelTwoToThree", 1, 500, 99999, 2, false},
                      PromotionCase{"WrongLevelThreeToFour", 1, 500, 99999, 3, false},
                      PromotionCase{"PassedAlready", 2, 500, 99999, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArenaMap, ShowsTheLevelsAndHidesPromotionsPassed)
{
    const ArenaMapView one = arenaMapView(arenas(1, 0, 0));
    // The view's arrays count from 0, so index 3 is level 4 and index 2 the promotion from level
    // 3.
    EXPECT_EQ(one.city[3], "Rome");
    EXPECT_EQ(one.capacity[3], "Maximum Capacity: 100,000");
    EXPECT_EQ(one.wins[2], "Career Wins for Promotion: 100");
    EXPECT_EQ(one.price[2], "15,000");
    EXPECT_EQ(one.promotionShown, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(one.tick, (std::array<bool, 4>{true, false, false, false}));
    for (int level = 2; level <= 4; ++level) {
        const ArenaMapView v = arenaMapView(arenas(level, 0, 0));
        // At level 2 the first promotion is hidden and the other two stay; the first two ticks are
        // set.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(v.promotionShown[k - 1], k >= level) << level;
        for (int l = 1; l <= 4; ++l) EXPECT_EQ(v.tick[l - 1], l <= level) << level;
    }
}

}  // namespace
}  // namespace corvale
