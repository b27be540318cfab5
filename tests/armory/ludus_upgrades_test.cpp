/*
 * Checks the school's upgrades from offer to lasting effect: the texts, the purchase with its gold
 * and slot rules, and the stats that stay on top of the base afterwards. The purchase tests start
 * from one prepared school, while the arena test runs on the match fixture with scripted random
 * draws. A purchase turns an offer into an owned entry and raises current stats at once; a later
 * reset has to reach the same totals from the base stats and the owned entries.
 */
#include "armory/ludus_upgrades.h"

#include <gtest/gtest.h>

#include "match/match_day_end.h"
#include "match/match_fixture.h"
#include "match/round_effects.h"
#include "roster/owned_upgrades.h"
#include "roster/warrior_stats.h"

namespace corvale {
namespace {

TEST(UpgradeTexts, OfferCaptionsAndOwnedLines)
{
    struct Case {
        const char* code;
        int amount;
        int price;
        const char* caption;
        const char* line;
    };
    // The amount is a bonus, or a percentage for chancetohit, gaininfluence and gaingold, where
    // the 250 gold belongs to the text and not to the entry. An unknown kind gives an empty text
    // in both forms, as an empty kind does.
    const Case cases[] = {
        {"allstats", 2, 1500, "+2 to all Warrior stats - Gold: 1,500", "+2 to all Warrior stats"},
        {"onestatstr", 12, 1000, "+12 to all Warrior Strength - Gold: 1,000",
         "+12 to all Warrior Strength"},
        {"onestatspe", 4, 2500, "+4 to all Warrior Speed - Gold: 2,500", "+4 to all Warrior Speed"},
        {"onestatagi", 7, 1200, "+7 to all Warrior Agility - Gold: 1,200",
         "+7 to all Warrior Agility"},
        {"onestatdur", 9, 999, "+9 to all Warrior Durability - Gold: 999",
         "+9 to all Warrior Durability"},
        {"chancetohit", 8, 2100, "+8% Chance to Hit - Gold: 2,100", "+8% Chance to Hit"},
        {"gaininfluence", 25, 1750, "25% Chance of +1 Influence - Gold: 1,750",
         "25% Chance of +1 Influence"},
        {"gaingold", 15, 1300, "15% Chance of +250 Gold - Gold: 1,300", "15% Chance of +250 Gold"},
        {"moredamage", 5, 2000, "+5 to all Warrior Damage - Gold: 2,000",
         "+5 to all Warrior Damage"},
        {"", 3, 1000, "", ""},
        {"twoheads", 3, 1000, "", ""},
    };
    for (const Case& c : cases) {
        const auto amount = static_cast<std::int16_t>(c.amount);
        EXPECT_EQ(upgradeOfferCaption({c.code, amount, static_cast<std::int16_t>(c.price)}),
                  c.caption);
        EXPECT_EQ(ownedUpgradeLine({c.code, amount}), c.line);
    }
}

// Gaius in slot 1 and Kaeso in slot 3, slot 2 empty; every current stat is base + 5.
GameState school(double gold)
{
    GameState s;
    s.ludus.gold = gold;
    for (int slot = 1; slot <= 3; ++slot) {
        RosterWarrior& w = s.roster[slot];
        if (slot != 2) w.name = slot == 1 ? "Gaius Varro" : "Kaeso Dun";
        for (Stat st : AllStats) {
            // The slot number is part of the value, so a raise in the wrong slot shows: slot 1 has
            // base 41 and current 46, slot 3 has 43 and 48.
            baseStat(w, st) = 40 + slot;
            currentStat(w, st) = 45 + slot;
        }
    }
    s.upgradeOffers[1] = {"allstats", 2, 1500};
    s.upgradeOffers[2] = {"onestatspe", 6, 1100};
    return s;
}

TEST(BuyUpgrade, GoldEqualToThePriceIsEnoughAFractionShortIsNot)
{
    GameState s = school(1500);
    EXPECT_TRUE(buyUpgrade(s, 1));
    EXPECT_EQ(s.ludus.gold, 0);
    EXPECT_EQ(s.ownedUpgrades[1], (OwnedUpgrade{"allstats", 2}));
    EXPECT_EQ(s.upgradeOffers[1], (UpgradeOffer{"", 0, 1500}));  // the price stays
    EXPECT_FALSE(buyUpgrade(s, 1)) << "bought once a season";

    // Gold can hold fractions. 1499.6 would round to 1,500 but is below the price, so the exact
    // amount must be compared. A refusal may change nothing, hence the check of the whole state
    // against a copy.
    GameState short_ = school(1499.6);
    const GameState before = short_;
    EXPECT_FALSE(buyUpgrade(short_, 1));
    EXPECT_EQ(short_, before);
}

TEST(BuyUpgrade, StatKindsRaiseTheCurrentStatsOfAllThreeSlotsAndNeverTheBase)
{
    struct Case {
        const char* code;
        std::array<int, 5> raise;  // Strength .. Intangibles
    };
    const Case cases[] = {
        {"allstats", {3, 3, 3, 3, 3}},      {"onestatstr", {3, 0, 0, 0, 0}},
        {"onestatspe", {0, 3, 0, 0, 0}},    {"onestatagi", {0, 0, 3, 0, 0}},
        {"onestatdur", {0, 0, 0, 3, 0}},    {"chancetohit", {0, 0, 0, 0, 0}},
        {"gaininfluence", {0, 0, 0, 0, 0}}, {"gaingold", {0, 0, 0, 0, 0}},
        {"moredamage", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameState s = school(5000);
        s.upgradeOffers[2] = {c.code, 3, 1000};
        ASSERT_TRUE(buyUpgrade(s, 2));
        for (int slot = 1; slot <= 3; ++slot) {  // the empty slot 2 too
            const RosterWarrior& w = s.roster[slot];
            for (std::size_t i = 0; i < 5; ++i) {
                // For allstats in slot 3 this is 45 + 3 + 3 = 51, with the base still 43. If the
                // base rose as well, a later reset would count the upgrade twice.
                EXPECT_EQ(currentStat(w, AllStats[i]), 45 + slot + c.raise[i]) << slot << i;
                EXPECT_EQ(baseStat(w, AllStats[i]), 40 + slot) << slot << i;
            }
        }
        EXPECT_EQ(s.upgradeOffers[1], (UpgradeOffer{"allstats", 2, 1500}));  // untouched
    }
}

TEST(BuyUpgrade, TheTenthFillsTheListAndTheOtherOfferStaysUnbought)
{
    GameState s = school(5000);
    // Nine filled slots leave slot 10 free, so the first offer is open now and closed after the
    // next purchase.
    for (int i = 1; i <= 9; ++i) s.ownedUpgrades[i] = {"gaingold", 10};
    EXPECT_TRUE(upgradeOfferOpen(s, 1));
    EXPECT_TRUE(buyUpgrade(s, 2));
    EXPECT_EQ(s.ownedUpgrades[10], (OwnedUpgrade{"onestatspe", 6}));
    const LudusUpgradesView view = ludusUpgradesView(s);
    EXPECT_EQ(view.offerShown, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(view.ownedLines[9], "+6 to all Warrior Speed");
    EXPECT_EQ(view.offerCaptions[0], "+2 to all Warrior stats - Gold: 1,500");
    const GameState full = s;
    // 5000 - 1100 leaves 3900, enough for the 1500 asked, so the refusal comes from the full list
    // and not from the gold.
    EXPECT_FALSE(buyUpgrade(s, 1));
    EXPECT_EQ(s, full);
    EXPECT_EQ(s.upgradeOffers[1], (UpgradeOffer{"allstats", 2, 1500}));
}

TEST(BuyUpgrade, TakesTheLowestFreeSlotAndTwoOfAKindBothCount)
{
    GameState s = school(10000);
    s.ownedUpgrades[1] = {"onestatspe", 4};
    ASSERT_TRUE(buyUpgrade(s, 2));
    EXPECT_EQ(s.ownedUpgrades[2], (OwnedUpgrade{"onestatspe", 6}));
    EXPECT_EQ(ownedUpgradeTotal(s, "onestatspe"), 10);
    const LudusUpgradesView view = ludusUpgradesView(s);
    EXPECT_EQ(view.ownedLines[0], "+4 to all Warrior Speed");
    EXPECT_EQ(view.ownedLines[1], "+6 to all Warrior Speed");
    EXPECT_EQ(view.ownedLines[2], "");
    EXPECT_EQ(view.offerShown, (std::array<bool, 2>{true, false}));
}

TEST(BuyUpgrade, AnOfferOfUnknownKindIsNeitherShownNorSold)
{
    GameState s = school(10000);
    s.upgradeOffers[1] = {"twoheads", 5, 1000};  // a damaged save
    EXPECT_FALSE(ludusUpgradesView(s).offerShown[0]);
    // 10000 gold rules out the price as the reason. Offers are numbered 1 and 2, so 0 and 3 must
    // be refused as well.
    EXPECT_FALSE(buyUpgrade(s, 1));
    EXPECT_FALSE(buyUpgrade(s, 0));
    EXPECT_FALSE(buyUpgrade(s, 3));
    EXPECT_EQ(s.ludus.gold, 10000);
}

// --- The stat upgrades last -----------------------------------------------------------------

// Aulus in slot 1: Strength 50, Agility 55.
struct StatUpgrades : test::MatchFixture {};

TEST_F(StatUpgrades, OutlastABrewDayAndTheArenaInjury)
{
    GameState& s = state;
    s.ludus.gold = 5000;
    s.upgradeOffers[1] = {"onestatagi", 7, 1200};
    s.upgradeOffers[2] = {"allstats", 2, 1500};
    ASSERT_TRUE(buyUpgrade(s, 1));
    ASSERT_TRUE(buyUpgrade(s, 2));
    RosterWarrior& w = s.roster[1];
    // 55 + 7 from the agility upgrade + 2 from allstats.
    EXPECT_EQ(w.agility, 64);

    w.brewTaken = 1;  // a brew's boost for the day
    w.agility += 12;
    w.strength += 9;
    // The reset has to drop the 12 and the 9 and still keep the upgrades: agility 55 + 7 + 2,
    // strength 50 + 2.
    clearMatchLeftovers(s);
    EXPECT_EQ(w.agility, 55 + 9);
    EXPECT_EQ(w.strength, 52);
    EXPECT_EQ(w.intangibles, 42);
    EXPECT_EQ(w.baseAgility, 55);

    w.brewTaken = 0;
    w.strength += 20;  // the Performance bonus
    s.match.performanceBonusActive = 1;
    clearMatchLeftovers(s);
    EXPECT_EQ(w.strength, 52);

    // Struck in the arena: the injury takes its share of the base, the upgrades stay on top.
    s.match.playerWp = 38;
    rng.expect(1, 1000, 1);
    rng.expect(1, 100, 1);
    rng.expect(1, 200, 200);
    rng.expect(1, 119, 1);
    rng.expect(1, 100, 1);  // the mildest band
    rng.expect(3, 8, 8);
    rng.expect(2, 6, 2);
    rng.expect(1, 5, 1);
    ASSERT_EQ(midFightInjury(ctx), InjuryResult::PlayerForfeits);
    // The injury lowers the base, so the expected values start from the new base: 7 + 2 on
    // agility, 2 on strength. The last check proves that the base did fall; without it an injury
    // with no effect would pass.
    EXPECT_EQ(w.agility, w.baseAgility + 9);
    EXPECT_EQ(w.strength, w.baseStrength + 2);
    EXPECT_LT(w.baseAgility, 55);
}

TEST(NewcomerUpgrades, EachOwnedStatUpgradeOnce)
{
    GameState s = school(0);
    // Set directly and not bought, so no stat has been raised yet. Agility then gains 7 + 2 + 1 =
    // 10, the other stats 2, and chancetohit adds to none.
    s.ownedUpgrades[1] = {"onestatagi", 7};
    s.ownedUpgrades[2] = {"allstats", 2};
    s.ownedUpgrades[3] = {"onestatagi", 1};
    s.ownedUpgrades[4] = {"chancetohit", 5};
    RosterWarrior& w = s.roster[2];
    w.name = "Titus Ferro";
    for (Stat st : AllStats) currentStat(w, st) = baseStat(w, st) = 30;
    addOwnedStatUpgrades(s, 2);
    EXPECT_EQ(w.strength, 32);
    EXPECT_EQ(w.speed, 32);
    EXPECT_EQ(w.agility, 40);
    EXPECT_EQ(w.durability, 32);
    EXPECT_EQ(w.intangibles, 32);
    EXPECT_EQ(w.baseAgility, 30);
    // What he got is what a later reset keeps.
    restoreCurrentStats(s, 2);
    // The reset arrives at the same 30 + 10, so the one-time addition and the rebuild from the
    // base must follow the same rule.
    EXPECT_EQ(w.agility, 40);
    EXPECT_EQ(s.roster[1].strength, 46) << "the others are untouched";
}

}  // namespace
}  // namespace corvale
