/*
 * Pins how numbers become text: grouped integers, rounded gold, plain numbers and win-loss-kill
 * records.
 */
#include "state/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace corvale {
namespace {

TEST(NumberFormat, GroupsThousandsWithCommas)
{
    EXPECT_EQ(groupThousands(0), "0");
    EXPECT_EQ(groupThousands(999), "999");
    EXPECT_EQ(groupThousands(1000), "1,000");
    EXPECT_EQ(groupThousands(1234567), "1,234,567");
    EXPECT_EQ(groupThousands(-1500), "-1,500");
    // The lowest 64-bit value has no positive counterpart in its type, so grouping cannot simply
    // negate it first.
    EXPECT_EQ(groupThousands(std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, GoldIsRoundedHalfAwayFromZeroThenGrouped)
{
    EXPECT_EQ(goldText(1999.5), "2,000");
    EXPECT_EQ(goldText(-1500.4), "-1,500");
    // Rounding -0.2 gives zero, which must not keep its minus sign.
    EXPECT_EQ(goldText(-0.2), "0");
    // NaN has no integer value to convert to, so it needs its own answer.
    EXPECT_EQ(goldText(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(NumberFormat, PlainNumbersShowOnlyTheDigitsTheyNeed)
{
    EXPECT_EQ(plainNumberText(20), "20");
    EXPECT_EQ(plainNumberText(15.5), "15.5");
    EXPECT_EQ(plainNumberText(-3), "-3");
}

TEST(NumberFormat, ARecordIsWinsLossesAndKillsWithoutGrouping)
{
    EXPECT_EQ(recordText(0, 0, 0), "0-0-0");
    EXPECT_EQ(recordText(1200, 4, 3), "1200-4-3");
}

}  // namespace
}  // namespace corvale
