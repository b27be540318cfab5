#include "armory/armory_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvale {
namespace {

// Gaius (slot 1) holds a worn Flail, Kaeso (slot 2) has an empty hand, slot 3 is empty. The
// shop holds a Spear (1,400), a Mace (800), a sold slot and a Stiletto (600).
GameState armory(double gold)
{
    GameState s;
    s.ludus.gold = gold;
    RosterWarrior& g = s.roster[1];
    g.name = "Gaius Varro";
    g.weaponName = "Flail";
    g.weaponDamageMin = 3;
    g.weaponDamageMax = 10;
    g.weaponDurability = 12;
    g.weaponDurabilityMax = 17;
    RosterWarrior& k = s.roster[2];
    k.name = "Kaeso Dun";
    // With no weapon name these figures must count for nothing, though 1 of 30 would look like a
    // repair of 29 points.
    k.weaponDamageMin = 9, k.weaponDamageMax = 9, k.weaponDurability = 1;  // leftovers
    k.weaponDurabilityMax = 30;
    s.shopWeapons[1] = {"Spear", 2, 9, 15, 1400};
    s.shopWeapons[2] = {"Mace", 1, 5, 18, 800};
    // The price of 100 is within reach in the scenario that tries this slot, so a refusal there
    // comes from the empty name and not from the gold.
    s.shopWeapons[3] = {"", 4, 4, 4, 100};
    s.shopWeapons[4] = {"Stiletto", 1, 6, 12, 600};
    return s;
}

// The screen's part: a choice stands until a purchase uses it.
struct Visit {
    // Comes first because the scenario loop fills it by aggregate initialization and leaves chosen
    // at 0, which means no choice.
    GameState s;
    int chosen = 0;
    bool select(int k)
    {
        // A refused selection returns before chosen is written, so an earlier choice survives it.
        if (!canSelectShopWeapon(s, k)) return false;
        chosen = k;
        return true;
    }
    bool buy(int row)
    {
        // A refused purchase keeps the choice, so the same weapon can be offered to another
        // warrior; a successful one clears it.
        if (!buyWeapon(s, chosen, row)) return false;
        chosen = 0;
        return true;
    }
};

TEST(BuyWeapon, Scenarios)
{
    // play holds the expectations on each call's result, in order; check sees the visit as const
    // and looks at the final state.
    struct Case {
        const char* what;
        double gold;
        std::function<void(Visit&)> play;
        std::function<void(const Visit&)> check;
    };
    const Case cases[] = {
        {"gold equal to the price", 1400,
         [](Visit& v) {
             EXPECT_TRUE(v.select(1));
             EXPECT_TRUE(v.buy(2));
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.ludus.gold, 0);
             const RosterWarrior& k = v.s.roster[2];
             EXPECT_EQ(k.weaponName, "Spear");
             EXPECT_EQ(k.weaponDamageMin, 2);
             EXPECT_EQ(k.weaponDamageMax, 9);
             EXPECT_EQ(k.weaponDurability, 15);
             // The shop weapon has a single durability figure, 15, which becomes both the current
             // value and the maximum.
             EXPECT_EQ(k.weaponDurabilityMax, 15);
             EXPECT_EQ(v.s.shopWeapons[1].name, "");
             EXPECT_EQ(v.s.shopWeapons[1].price, 1400);  // the rest of a sold slot stays
             EXPECT_EQ(v.chosen, 0);
         }},
        {"one short of the price keeps the earlier choice", 1399,
         [](Visit& v) {
             EXPECT_TRUE(v.select(2));
             // 1399 covers the Mace at 800 but not the Spear at 1400, so slot 2 stays chosen and
             // the purchase leaves 1399 - 800 = 599.
             EXPECT_FALSE(v.select(1));
             EXPECT_TRUE(v.buy(2));
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.roster[2].weaponName, "Mace");
             EXPECT_EQ(v.s.ludus.gold, 599);
         }},
        {"a full hand refuses, the choice then goes into an empty one", 5000,
         [](Visit& v) {
             EXPECT_TRUE(v.select(4));
             EXPECT_FALSE(v.buy(1));
             EXPECT_EQ(v.chosen, 4);
             EXPECT_TRUE(v.buy(2));
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.roster[1].weaponName, "Flail");
             EXPECT_EQ(v.s.roster[2].weaponName, "Stiletto");
             EXPECT_EQ(v.s.ludus.gold, 4400);
         }},
        {"nothing chosen, a sold slot, an empty slot", 5000,
         [](Visit& v) {
             // chosen is still 0 here, so this passes shop slot 0 to buyWeapon.
             EXPECT_FALSE(v.buy(2));
             EXPECT_FALSE(v.select(3));
             // Goes past the selection check, to show that buyWeapon refuses a bad shop slot by
             // itself.
             EXPECT_FALSE(buyWeapon(v.s, 3, 2));
             EXPECT_FALSE(buyWeapon(v.s, 0, 2));
             EXPECT_FALSE(buyWeapon(v.s, 5, 2));
             EXPECT_TRUE(v.select(1));
             EXPECT_FALSE(v.buy(3));  // nobody in slot 3
             EXPECT_FALSE(v.buy(0));
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.ludus.gold, 5000);
             EXPECT_EQ(v.s.roster[3].weaponName, "");
             EXPECT_EQ(v.s.shopWeapons[1].name, "Spear");
         }},
        {"two choices: the second is bought, the first stays for sale", 5000,
         [](Visit& v) {
             EXPECT_TRUE(v.select(1));
             EXPECT_TRUE(v.select(2));
             EXPECT_TRUE(v.buy(2));
             EXPECT_FALSE(v.buy(2));  // a purchase needs a choice of its own
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.roster[2].weaponName, "Mace");
             EXPECT_EQ(v.s.shopWeapons[1].name, "Spear");
         }},
        {"a repair since the choice leaves too little: refused", 1500,
         [](Visit& v) {
             // 1500 covers the Spear now, but the repair leaves 1375 against a price of 1400, so
             // buyWeapon has to test the gold again instead of relying on the selection.
             EXPECT_TRUE(v.select(1));
             EXPECT_TRUE(repairWeapon(v.s, 1));  // 125
             EXPECT_FALSE(v.buy(2));
             EXPECT_EQ(v.chosen, 1);
         },
         [](const Visit& v) {
             EXPECT_EQ(v.s.ludus.gold, 1375);
             EXPECT_EQ(v.s.roster[2].weaponName, "");
             EXPECT_EQ(v.s.shopWeapons[1].name, "Spear");
         }},
        {"a discard, then a purchase replaces all four figures", 5000,
         [](Visit& v) {
             // Without the discard the Flail would still fill the hand and the purchase would be
             // refused.
             EXPECT_TRUE(discardWeapon(v.s, 1));
             EXPECT_TRUE(v.select(2));
             EXPECT_TRUE(v.buy(1));
         },
         [](const Visit& v) {
             const RosterWarrior& g = v.s.roster[1];
             EXPECT_EQ(g.weaponName, "Mace");
             EXPECT_EQ(g.weaponDamageMin, 1);
             EXPECT_EQ(g.weaponDamageMax, 5);
             EXPECT_EQ(g.weaponDurability, 18);
             EXPECT_EQ(g.weaponDurabilityMax, 18);
         }},
        {"the last shop weapon empties the shop", 5000,
         [](Visit& v) {
             // Slot 3 is already sold, so clearing these two names leaves the Stiletto as the last
             // weapon.
             v.s.shopWeapons[1].name.clear();
             v.s.shopWeapons[2].name.clear();
             EXPECT_TRUE(v.select(4));
             EXPECT_TRUE(v.buy(2));
         },
         [](const Visit& v) {
             for (int k = 1; k <= 4; ++k) {
                 EXPECT_TRUE(v.s.shopWeapons[k].isEmpty()) << k;
                 EXPECT_FALSE(canSelectShopWeapon(v.s, k)) << k;
             }
         }},
    };
    for (const Case& c : cases) {
        // Adds the scenario's name to any failure reported from the shared lambdas.
        SCOPED_TRACE(c.what);
        Visit v{armory(c.gold)};
        c.play(v);
        c.check(v);
    }
}

TEST(BuyWeapon, ExactGoldDecidesNotTheShownFigure)
{
    // Gold is a double: a comparison made after rounding would let 1399.6 pay for the Spear at
    // 1400.
    GameState s = armory(1399.6);  // shown as 1,400
    EXPECT_FALSE(canSelectShopWeapon(s, 1));
    EXPECT_FALSE(buyWeapon(s, 1, 2));
    s.ludus.gold = 1400.0;
    EXPECT_TRUE(canSelectShopWeapon(s, 1));
}

TEST(RepairWeapon, PaysTwentyFiveAPointUpToTheMaximum)
{
    GameState s = armory(125);
    // The Flail lacks 17 - 12 = 5 points, and 5 * 25 = 125, exactly the gold at hand.
    EXPECT_EQ(repairCost(s.roster[1]), 125);
    EXPECT_TRUE(repairWeapon(s, 1));
    EXPECT_EQ(s.ludus.gold, 0);
    EXPECT_EQ(s.roster[1].weaponDurability, 17);
    // The cost is now 0 and so is the gold, so the price is no obstacle; the refusal rests on the
    // durability being full.
    EXPECT_FALSE(repairWeapon(s, 1)) << "nothing left to repair";

    GameState poor = armory(124);
    EXPECT_FALSE(repairWeapon(poor, 1));
    EXPECT_EQ(poor.ludus.gold, 124);
    EXPECT_EQ(poor.roster[1].weaponDurability, 12);

    RosterWarrior worn;
    worn.weaponDurability = 1;
    worn.weaponDurabilityMax = 40;
    // 40 - 1 = 39 points at 25 each. The warrior has no name or weapon name, so the cost comes
    // from the two durability figures alone.
    EXPECT_EQ(repairCost(worn), 975);
}

TEST(RepairWeapon, RefusesAnEmptyHandAnEmptySlotAndADamagedSave)
{
    GameState s = armory(10000);
    EXPECT_FALSE(repairWeapon(s, 2));  // empty hand with worn leftovers
    // The repair would cost 19 * 25 = 475, well within 10000, so the warrior's own empty name has
    // to stop both the repair and the discard.
    s.roster[3].weaponName = "Mace";   // a slot emptied with the name left behind
    s.roster[3].weaponDurability = 1;
    s.roster[3].weaponDurabilityMax = 20;
    EXPECT_FALSE(repairWeapon(s, 3));
    EXPECT_FALSE(discardWeapon(s, 3));
    EXPECT_EQ(s.roster[3].weaponName, "Mace");
    // 17 - 30 is -13 points, a cost of -325, which any amount of gold would cover; the gold check
    // alone cannot refuse it.
    s.roster[1].weaponDurability = 30;  // above the maximum: would pay gold out
    EXPECT_FALSE(repairWeapon(s, 1));
    // Roster slots run from 1 to 3, so 0 and 4 test both sides of the range.
    EXPECT_FALSE(repairWeapon(s, 0));
    EXPECT_FALSE(repairWeapon(s, 4));
    EXPECT_EQ(s.ludus.gold, 10000);
    EXPECT_EQ(s.roster[1].weaponDurability, 30);
}

TEST(DiscardWeapon, EmptiesTheHandOnlyAndRefundsNothing)
{
    GameState s = armory(300);
    // An ASSERT, since the durability of 17 and the gold of 300 - 125 = 175 expected below both
    // depend on this repair.
    ASSERT_TRUE(repairWeapon(s, 1));
    EXPECT_TRUE(discardWeapon(s, 1));
    const RosterWarrior& g = s.roster[1];
    EXPECT_EQ(g.weaponName, "");
    // The four figures stay behind as leftovers; clearing the name is what empties the hand, and
    // it is also why the second discard is refused.
    EXPECT_EQ(g.weaponDamageMin, 3);
    EXPECT_EQ(g.weaponDamageMax, 10);
    EXPECT_EQ(g.weaponDurability, 17);
    EXPECT_EQ(g.weaponDurabilityMax, 17);
    EXPECT_EQ(s.ludus.gold, 175);  // the repair's gold went with the weapon
    EXPECT_FALSE(discardWeapon(s, 1));
}

}  // namespace
}  // namespace corvale
