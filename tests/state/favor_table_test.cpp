/*
 * Pins the favor table's texts and costs, and the exact-name lookup through findFavor, which
 * answers with a null pointer when no name matches.
 */
#include "state/favor_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace corvale {
namespace {

TEST(FavorTable, RowsAreExactAndFourteenCostTwo)
{
    EXPECT_EQ(FavorTable[1].name, "Treasurer's Favor");
    EXPECT_EQ(FavorTable[1].description, "Random: + 250 Gold");
    EXPECT_EQ(FavorTable[12].name, "That's What They Get!");
    EXPECT_EQ(FavorTable[12].description,
              "All opponents of your warriors suffer -1 WP after a successful attack in combat");
    EXPECT_EQ(FavorTable[38].name, "Illegal Tactics");
    EXPECT_EQ(
        FavorTable[38].description,
        "Random: Your opponent starts the match at 10 WP; your warrior may not fight the next "
        "day");
    EXPECT_EQ(FavorTable[38].influenceCost, 2);
    EXPECT_EQ(FavorTable[44].name, "Swig The Finest Wine");

    // Collects favor numbers, which are index plus one: the cost of 2 at index 38 shows up as 39
    // in the expected set.
    std::set<int> costTwo;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < FavorTable.size(); ++i) {
        if (FavorTable[i].influenceCost == 2)
            costTwo.insert(static_cast<int>(i + 1));
        else
            EXPECT_EQ(FavorTable[i].influenceCost, 1);
        // A set drops duplicates, so a size of 45 below proves that no two entries share a name.
        names.insert(FavorTable[i].name);
    }
    EXPECT_EQ(costTwo, (std::set<int>{3, 5, 6, 11, 17, 23, 24, 27, 32, 34, 36, 37, 39, 44}));
    EXPECT_EQ(names.size(), 45u);
    // ASSERT rather than EXPECT, since the next line dereferences the result.
    ASSERT_NE(findFavor("Muddy Field"), nullptr);
    EXPECT_EQ(findFavor("Muddy Field")->influenceCost, 2);
    EXPECT_EQ(findFavor("muddy field"), nullptr);
}

}  // namespace
}  // namespace corvale
