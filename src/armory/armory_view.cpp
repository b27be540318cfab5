/*
 * Turns the game state into ready texts and visibility flags without changing it. armoryView calls
 * one builder for each roster slot and each shop slot, and a builder returns its default view,
 * with everything hidden, when its slot is empty.
 */
#include "armory/armory_view.h"

#include "armory/armory_rules.h"
#include "roster/roster_display.h"
#include "roster/roster_text.h"
#include "state/number_format.h"

namespace corvale {

std::string repairTooltip(const RosterWarrior& w)
{
    return "Repair Weapon (" + std::to_string(repairCost(w)) + " Gold)";
}

WeaponRowView weaponRowView(const GameState& state, int row)
{
    WeaponRowView view;
    // The row is not range-checked here; callers pass 1 to RosterSlots.
    const RosterWarrior& w = state.roster[row];
    // Everything of a row follows its warrior: an empty slot shows nothing, whatever weapon
    // name it was left with.
    if (w.isEmpty()) return view;
    view.nameShown = true;
    view.name = w.name;
    view.pictureShown = true;
    view.primary = activePrimarySlot(state) == row;
    if (w.weaponName.empty()) {
        // An empty hand still shows a picture, because that picture is what the player clicks to
        // place a purchase.
        view.picture = std::string(EmptyHandPicture);
        return view;
    }
    view.picture = weaponPicture(w.weaponName);
    view.figuresShown = true;
    view.damage = std::to_string(w.weaponDamageMin) + "-" + std::to_string(w.weaponDamageMax);
    view.durability = weaponDurabilityText(w);
    view.discardShown = true;
    // Durability at or above the maximum offers no repair, which matches what repairWeapon
    // refuses.
    if (w.weaponDurability < w.weaponDurabilityMax) {
        view.repairShown = true;
        view.repairTooltip = repairTooltip(w);
    }
    return view;
}

ShopSlotView shopSlotView(const GameState& state, int k)
{
    ShopSlotView view;
    const ShopWeapon& weapon = state.shopWeapons[k];
    if (weapon.isEmpty()) return view;
    // A weapon the school cannot afford is shown as well; only the choice of it is refused.
    view.shown = true;
    view.picture = weaponPicture(weapon.name);
    view.name = weapon.name;
    view.damage =
        "Damage: " + std::to_string(weapon.damageMin) + "-" + std::to_string(weapon.damageMax);
    view.durability = "Durability: " + std::to_string(weapon.durability);
    view.price = "Gold Cost: " + groupThousands(weapon.price);
    return view;
}

ArmoryView armoryView(const GameState& state)
{
    ArmoryView view;
    for (int row = 1; row <= RosterSlots; ++row)
        view.rows[static_cast<std::size_t>(row - 1)] = weaponRowView(state, row);
    // Slots count from 1 and the view's arrays from 0, hence the shift.
    for (int k = 1; k <= ShopWeaponSlots; ++k)
        view.shop[static_cast<std::size_t>(k - 1)] = shopSlotView(state, k);
    view.gold = goldText(state.ludus.gold);
    return view;
}

}  // namespace corvale
