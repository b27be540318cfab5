/*
 * Checks the six promotions a player can buy for a match day: their ledger fields, the toggle that
 * buys or gives back, and the figures printed on the boxes. Rows are numbered from 1 in the
 * functions, while the Promotions table starts at 0. Each row reaches its own fields of the day
 * ledger through member pointers, so two rows that share a field would disturb each other.
 */
#include "hub/promotions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hub/promotion_figures.h"
#include "state/tables.h"

namespace corvale {
namespace {

TEST(Promotions, EachRowHasItsOwnDayLedgerFlag)
{
    GameState s;
    for (int row = 1; row <= 6; ++row) {
        // The flags pile up from row to row: after row 2 is set, rows 1 and 2 count as bought and
        // rows 3 to 6 do not.
        s.dayLedger.*(Promotions[static_cast<std::size_t>(row - 1)].bought) = 1;
        for (int other = 1; other <= 6; ++other)
            EXPECT_EQ(promotionBought(s, other), other <= row) << row << " " << other;
    }
    EXPECT_EQ(s.dayLedger.courtPartyBought, 1);
    EXPECT_EQ(s.dayLedger.smallParchmentBought, 1);
}

// Every row reaches two day-ledger fields of its own: a row's flag and bonus written leave
// every other row's, and each other, as they were.
TEST(Promotions, EachRowHasItsOwnFlagAndBonus)
{
    for (std::size_t row = 0; row < Promotions.size(); ++row) {
        // A fresh ledger for each row, so that a value other than 0 can only come from this row's
        // two writes.
        DayLedger d;
        d.*Promotions[row].bought = 1;
        // Differs from the flag's 1, so a bonus that pointed at a flag field would be seen.
        d.*Promotions[row].bonus = 70;
        for (std::size_t other = 0; other < Promotions.size(); ++other) {
            EXPECT_EQ(d.*Promotions[other].bought, other == row ? 1 : 0) << row << " " << other;
            EXPECT_EQ(d.*Promotions[other].bonus, other == row ? 70 : 0) << row << " " << other;
        }
    }
}

// The party costs 5 and gives back 5; the give-back needs no Influence left.
TEST(TogglePromotion, BuysAndGivesBackForTheFullCost)
{
    // With 10 some Influence remains after the purchase; with 5 it drops to 0, and giving back
    // must still work and return to 5.
    for (const int influence : {10, 5}) {
        SCOPED_TRACE(influence);
        GameState s;
        s.ludus.influence = influence;
        ASSERT_TRUE(togglePromotion(s, 6));
        EXPECT_EQ(s.dayLedger.courtPartyBought, 1);
        EXPECT_EQ(s.ludus.influence, influence - 5);
        ASSERT_TRUE(togglePromotion(s, 6));
        EXPECT_EQ(s.dayLedger.courtPartyBought, 0);
        EXPECT_EQ(s.ludus.influence, influence);
    }
}

TEST(TogglePromotion, BuysWhileEnoughIsLeft)
{
    GameState s;
    s.ludus.influence = 3;
    EXPECT_TRUE(togglePromotion(s, 3));
    EXPECT_EQ(s.ludus.influence, 0);
    // Row 3 has used up all 3 points, so even the cheapest row, at a cost of 1, is refused and its
    // flag stays clear.
    EXPECT_FALSE(togglePromotion(s, 1));
    EXPECT_EQ(s.dayLedger.smallParchmentBought, 0);
    EXPECT_EQ(s.ludus.influence, 0);
}

TEST(TogglePromotion, NothingChangesOnceTheDaysEarningsArePaidOrWhileTheBoxesAreSet)
{
    GameState s;
    s.ludus.influence = 10;
    s.dayLedger.silkBannerBought = 1;
    // An attendance above 0 marks the day's earnings as paid. The 10 Influence covers either row's
    // cost, so the refusals do not come from the price.
    s.dayLedger.attendance = 1200;
    const GameState before = s;
    EXPECT_FALSE(togglePromotion(s, 1));
    EXPECT_FALSE(togglePromotion(s, 3));
    EXPECT_EQ(s, before);
    s.dayLedger.attendance = 0;
    // With attendance back at 0, this flag alone has to hold the toggle, as it does while the
    // screen sets its boxes.
    s.ui.promotionChecksLoading = 1;
    EXPECT_FALSE(togglePromotion(s, 3));
    EXPECT_FALSE(togglePromotion(s, 0));
    EXPECT_FALSE(togglePromotion(s, 7));
    EXPECT_EQ(s.ludus.influence, 10);
}

// What each box tells the player, as the match day draws it: Round of Drinks may earn
// nothing at all and at most 75 %.
TEST(PromotionFigures, EachBoxShowsTheEarningsAndAttendanceRangesAndTheCost)
{
    // Each line holds the earnings range, the attendance range and the Influence cost of one row,
    // in row order.
    const std::array<std::array<std::string, 3>, 6> expected = {{
        {"+3-9%", "+3-8%", "1"},
        {"+6-15%", "+5-10%", "2"},
        {"+8-24%", "+8-20%", "3"},
        {"+0-75%", "+2-30%", "1"},
        {"+10-30%", "+11-31%", "4"},
        {"+15-40%", "+15-40%", "5"},
    }};
    for (int row = 1; row <= 6; ++row) {
        const PromotionFigures f = promotionFigures(row);
        const auto& e = expected[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(f.earnings, e[0]) << row;
        EXPECT_EQ(f.attendance, e[1]) << row;
        EXPECT_EQ(std::to_string(f.influenceCost), e[2]) << row;
    }
    // Numbers just outside 1 to 6 give blank figures and a cost of 0.
    EXPECT_EQ(promotionFigures(0).earnings, "");
    EXPECT_EQ(promotionFigures(7).influenceCost, 0);
}

}  // namespace
}  // namespace corvale
