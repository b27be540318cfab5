/*
 * Checks how storeHitDamage picks its element: the lowest from 1 up that holds 0, or element 1
 * once 1 to 49 are in use.
 */
#include <gtest/gtest.h>

#include "state/box_score.h"
#include "state/game_state.h"

namespace corvale {
namespace {

TEST(StoreHitDamage, FillsLowestFreeElementThenReusesElementOne)
{
    BoxScore box;
    EXPECT_EQ(storeHitDamage(box.playerHitDamage, 5), 1);
    EXPECT_EQ(storeHitDamage(box.playerHitDamage, 7), 2);
    box.playerHitDamage[1] = 0;  // a free element below a used one is taken first
    EXPECT_EQ(storeHitDamage(box.playerHitDamage, 3), 1);

    for (int i = 1; i <= 49; ++i) box.opponentHitDamage[i] = i;
    // Element 50 is still 0 yet is not taken: 12 lands in element 1, then 13 replaces it.
    EXPECT_EQ(storeHitDamage(box.opponentHitDamage, 12), 1);
    EXPECT_EQ(storeHitDamage(box.opponentHitDamage, 13), 1);
    EXPECT_EQ(box.opponentHitDamage[1], 13);
    EXPECT_EQ(box.opponentHitDamage[49], 49);
    EXPECT_EQ(box.opponentHitDamage[50], 0);
}

}  // namespace
}  // namespace corvale
