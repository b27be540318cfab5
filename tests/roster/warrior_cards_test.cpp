/*
 * Checks the texts of the warrior cards without any window: a roster warrior, a free agent or a
 * recruit goes in, and a plain view of finished strings comes out, which the tests compare in
 * full, labels and units included.
 */
#include "roster/warrior_cards.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

TEST(WarriorCards, RosterCardShowsCurrentStatsAndContract)
{
    RosterWarrior w;
    w.name = "Marcus";
    w.heightFeet = 5;
    w.heightInches = 11;
    w.weight = 210;
    w.age = 24;
    w.strength = 66;  // boosted by today's brew
    w.baseStrength = 60;
    w.speed = 50;
    w.agility = 45;
    w.durability = 40;
    w.intangibles = 35;
    w.trait = "Nothing Special: An ordinary fighter";
    w.salary = 1500;
    w.contractSeasons = 1;
    w.portrait = 12;
    const CardView card = rosterCard(w);
    EXPECT_EQ(card.name, "Marcus");
    EXPECT_EQ(card.height, "Height: 5'11");
    EXPECT_EQ(card.weight, "Weight: 210");
    EXPECT_EQ(card.age, "Age: 24");
    // The order of the array is part of the check. Strength shows the current 66 and not the base
    // 60, so a boost is visible on the card.
    EXPECT_EQ(card.stats, (std::array<std::string, 5>{"Strength: 66", "Speed: 50", "Agility: 45",
                                                      "Durability: 40", "Intangibles: 35"}));
    EXPECT_EQ(card.trait, "Nothing Special: An ordinary fighter");
    EXPECT_EQ(card.money, "Current Contract Terms: 1500 Gold, Seasons Left: 1");
    EXPECT_EQ(card.portrait, "glad12.jpg");
}

TEST(WarriorCards, FreeAgentAndDraftMoneyLines)
{
    FreeAgent a;
    a.name = "Titus";
    a.signingFee = 12500;
    a.heightFeet = 6;
    a.heightInches = 4;
    // The fee is passed beside the agent, as the price to show need not be read from his own
    // record; here the two are equal.
    EXPECT_EQ(freeAgentCard(a, a.signingFee).money, "Signing Fee: 12500 Gold");
    EXPECT_EQ(freeAgentCard(a, a.signingFee).height, "Height: 6'4");

    DraftRecruit r;
    r.name = "Decimus";
    r.age = 17;
    r.portrait = 90;
    EXPECT_EQ(draftCard(r).money, "Signing Fee: 100 Gold, 1 Season");
    EXPECT_EQ(draftCard(r).age, "Age: 17");
    EXPECT_EQ(draftCard(r).portrait, "glad90.jpg");
}

}  // namespace
}  // namespace corvale
