/*
 * Checks how the armory's display data is derived from a game state, without opening a window. Two
 * small builders make an armed warrior and the row expected for him, and the tests compare whole
 * view structs, so a stray text or flag fails as surely as a wrong figure. Roster and shop slots
 * count from 1 in the state, while the view's arrays start at 0.
 */
#include "armory/armory_view.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvale {
namespace {

// The figures are cast down to 16-bit fields, so they must fit std::int16_t. The fixed name has to
// match the one row() expects.
RosterWarrior armed(const char* weapon, int min, int max, int durability, int durabilityMax)
{
    RosterWarrior w;
    w.name = "Gaius Varro";
    w.weaponName = weapon;
    w.weaponDamageMin = static_cast<std::int16_t>(min);
    w.weaponDamageMax = static_cast<std::int16_t>(max);
    w.weaponDurability = static_cast<std::int16_t>(durability);
    w.weaponDurabilityMax = static_cast<std::int16_t>(durabilityMax);
    return w;
}

// Derives the flags from the texts: an empty damage text means no figures and no discard button,
// an empty tooltip no repair button. `picture` stands for a filled slot, so the picture shows even
// with an empty file name.
WeaponRowView row(bool picture, const char* file, const char* damage = "",
                  const char* durability = "", const char* repairTip = "")
{
    WeaponRowView v;
    v.nameShown = picture;
    v.name = picture ? "Gaius Varro" : "";
    v.pictureShown = picture;
    v.picture = file;
    v.figuresShown = *damage != '\0';
    v.damage = damage;
    v.durability = durability;
    v.repairShown = *repairTip != '\0';
    v.repairTooltip = repairTip;
    v.discardShown = v.figuresShown;
    return v;
}

TEST(ArmoryView, WeaponRows)
{
    struct Case {
        const char* what;
        RosterWarrior warrior;
        WeaponRowView expected;
    };
    // Without a warrior name the slot counts as empty, although a Mace at 3/20 would otherwise
    // call for a repair.
    RosterWarrior leftover = armed("Mace", 2, 8, 3, 20);
    leftover.name.clear();
    // Repair costs 25 gold per missing point: 15 - 14 gives 25, 35 - 28 gives 175. At 21/20
    // nothing is missing, so no button is expected.
    const Case cases[] = {
        {"an empty slot keeps a weapon name", leftover, row(false, "")},
        {"an empty hand", armed("", 9, 9, 9, 12), row(true, "emptyhandicon.jpg")},
        {"full durability", armed("Flail", 3, 10, 22, 22), row(true, "flail.jpg", "3-10", "22/22")},
        {"one point missing", armed("Spear", 2, 9, 14, 15),
         row(true, "spear.jpg", "2-9", "14/15", "Repair Weapon (25 Gold)")},
        {"seven missing", armed("Battle Axe", 4, 15, 28, 35),
         row(true, "battleaxe.jpg", "4-15", "28/35", "Repair Weapon (175 Gold)")},
        {"above the maximum (a damaged save)", armed("Mace", 1, 5, 21, 20),
         row(true, "mace.jpg", "1-5", "21/20")},
        {"a name outside the kinds keeps the picture", armed("Club", 1, 2, 5, 5),
         row(true, "", "1-2", "5/5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        s.roster[2] = c.warrior;
        EXPECT_EQ(weaponRowView(s, 2), c.expected);
    }
}

TEST(ArmoryView, PrimaryMarkerOnlyBesideThePrimaryWarrior)
{
    for (int primary : {0, 1, 2, 3}) {
        GameState s;
        s.roster[1].name = "Gaius";
        s.roster[2].name = "Kaeso";  // slot 3 is empty: no marker even when named primary
        s.ludus.primarySlot = primary;
        const ArmoryView v = armoryView(s);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(v.rows[static_cast<std::size_t>(r - 1)].primary, r == primary && r != 3)
                << primary << " row " << r;
    }
}

TEST(ArmoryView, ShopSlotsAndGold)
{
    GameState s;
    s.shopWeapons[1] = {"Flail", 3, 10, 22, 1250};
    // An empty name marks the slot as sold; the figures left in it must not reach the view.
    s.shopWeapons[2] = {"", 3, 10, 22, 1250};
    const ArmoryView v = armoryView(s);
    EXPECT_EQ(v.shop[0], (ShopSlotView{true, "flail.jpg", "Flail", "Damage: 3-10", "Durability: 22",
                                       "Gold Cost: 1,250"}));
    EXPECT_EQ(v.shop[1], ShopSlotView{});
    EXPECT_EQ(v.gold, "0");

    for (ShopWeapon& w : s.shopWeapons) w.name.clear();
    s.ludus.gold = 1234567;
    const ArmoryView sold = armoryView(s);
    for (const ShopSlotView& slot : sold.shop) EXPECT_FALSE(slot.shown);
    EXPECT_EQ(sold.gold, "1,234,567");
}

}  // namespace
}  // namespace corvale
