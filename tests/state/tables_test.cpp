/*
 * Pins fixed texts and numbers in the shared tables, and how betting odds are split and read. The
 * comparisons are letter for letter, so a changed case, hyphen or blank fails here.
 */
#include <gtest/gtest.h>

#include "state/tables.h"

namespace corvale {
namespace {

TEST(Tables, KeyTextsAreSpelledExactly)
{
    EXPECT_EQ(WarriorStats[4], "Intangibles");
    EXPECT_EQ(MatchTypes[0], "glory");
    EXPECT_EQ(MatchTypes[2], "flamesword");
    EXPECT_EQ(MatchTypes[5], "royalguest");
    EXPECT_EQ(MatchTypes[8], "suddendeath");
    EXPECT_EQ(UpgradeKinds[1].code, "onestatstr");
    EXPECT_EQ(UpgradeKinds[6].code, "gaininfluence");
    EXPECT_EQ(UpgradeKinds[8].code, "moredamage");
    EXPECT_EQ(UpgradeKinds[7].amountMax, 30);
    EXPECT_EQ(MemorialCauses[2], "Killed - Magic Poisoning");
    EXPECT_EQ(MemorialCauses[4], "Retired Champion");
    EXPECT_EQ(HairColors[3], "Blonde");
    EXPECT_EQ(EyeColors[4], "Hazel");
    EXPECT_EQ(NewsKinds[3], "2kill");
    EXPECT_EQ(DonationMessages[2], "You gain 500 Gold from a secret Royal source!");
    EXPECT_EQ(Promotions[4].name, "Round of Drinks for King's Court");
    EXPECT_EQ(Promotions[4].influenceCost, 4);
    EXPECT_EQ(CombatTextSpeeds[2].caption, "3 seconds (Default)");
    EXPECT_EQ(CombatTextSpeeds[6].caption, "Manual (Space Bar)");
    // The stored value, 8, differs from the index, 6, so one cannot stand in for the other.
    EXPECT_EQ(CombatTextSpeeds[6].value, 8);
    EXPECT_EQ(MissionKinds[0].targetMax, 12000);
    EXPECT_EQ(MissionRewardKinds[0].amountMin, 1000);
}

// The table holds the favourites' odds first and the underdogs' straight after. The two counts
// must add up to its size, or a draw from one part would miss entries or run past the end.
TEST(Tables, OddsTableSplitsFavouriteAndUnderdog)
{
    EXPECT_EQ(OddsFavouriteCount + OddsUnderdogCount, static_cast<int>(OddsTable.size()));
    EXPECT_EQ(OddsTable[OddsFavouriteCount - 1], "2.5 to 1");
    EXPECT_EQ(OddsTable[OddsFavouriteCount], "3 to 1");
}

TEST(Tables, OddsMultiplierReadsOnlyTheTenTexts)
{
    // Ten texts have a multiplier; an empty, unlisted or differently cased text gives 0, not an
    // error. "6 to 1" shows that the number is not simply parsed from the text.
    const std::pair<std::string_view, double> cases[] = {
        {"0.5 to 1", 0.5}, {"0.7 to 1", 0.7}, {"0.8 to 1", 0.8}, {"1 to 1", 1.0}, {"1.5 to 1", 1.5},
        {"2 to 1", 2.0},   {"2.5 to 1", 2.5}, {"3 to 1", 3.0},   {"4 to 1", 4.0}, {"5 to 1", 5.0},
        {"", 0.0},         {"6 to 1", 0.0},   {"3 To 1", 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(oddsMultiplier(text), expected) << text;
}

}  // namespace
}  // namespace corvale
