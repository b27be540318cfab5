#pragma once

// What the armory shows, as a plain function of the game state: the screen applies this view
// to its controls when it opens and after every action.

#include <array>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace corvale {

// The picture of an empty hand, into which a shop weapon is bought.
inline constexpr std::string_view EmptyHandPicture = "emptyhandicon.jpg";

// One weapon row: the warrior of one roster slot and what he holds.
struct WeaponRowView {
    bool nameShown = false;  // an occupied slot shows its warrior's name
    std::string name;
    bool pictureShown = false;  // the weapon picture (the hand a purchase goes into)
    std::string picture;        // "" = a name outside the weapon kinds: keep the old picture
    bool figuresShown = false;  // the damage and durability icons and figures
    std::string damage;         // "4-15"
    std::string durability;     // "28/35"
    bool repairShown = false;
    std::string repairTooltip;  // "Repair Weapon (175 Gold)", "" while no repair is due
    bool discardShown = false;
    bool primary = false;  // the primary fighter's marker

    bool operator==(const WeaponRowView&) const = default;
};

// One shop slot; a sold slot shows nothing.
struct ShopSlotView {
    bool shown = false;
    std::string picture;  // "" = a name outside the weapon kinds: keep the old picture
    std::string name;
    std::string damage;      // "Damage: 3-10"
    std::string durability;  // "Durability: 22"
    std::string price;       // "Gold Cost: 1,250"

    bool operator==(const ShopSlotView&) const = default;
};

struct ArmoryView {
    std::array<WeaponRowView, RosterSlots> rows;     // roster slots 1-3
    std::array<ShopSlotView, ShopWeaponSlots> shop;  // shop slots 1-4
    std::string gold;                                // "1,234,567"
};

// "Repair Weapon (175 Gold)".
std::string repairTooltip(const RosterWarrior& w);

WeaponRowView weaponRowView(const GameState& state, int row);
ShopSlotView shopSlotView(const GameState& state, int k);
ArmoryView armoryView(const GameState& state);

}  // namespace corvale
