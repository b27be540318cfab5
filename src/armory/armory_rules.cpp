/*
 * Changes the school's gold, the shop and a warrior's weapon together, and tests each condition
 * before the first write, so a refusal leaves the state untouched. An empty weapon name is what
 * marks a bare hand.
 */
#include "armory/armory_rules.h"

namespace corvale {
namespace {

// A warrior stands in the slot and holds a weapon.
bool armedWarrior(const GameState& state, int row)
{
    if (!state.roster.inRange(row)) return false;
    const RosterWarrior& w = state.roster[row];
    return !w.isEmpty() && !w.weaponName.empty();
}

}  // namespace

bool canSelectShopWeapon(const GameState& state, int k)
{
    if (!state.shopWeapons.inRange(k)) return false;
    const ShopWeapon& weapon = state.shopWeapons[k];
    return !weapon.isEmpty() && static_cast<double>(weapon.price) <= state.ludus.gold;
}

bool buyWeapon(GameState& state, int k, int row)
{
    if (!state.roster.inRange(row) || !canSelectShopWeapon(state, k)) return false;
    RosterWarrior& w = state.roster[row];
    // A hand that holds a weapon is refused, so a purchase cannot overwrite one.
    if (w.isEmpty() || !w.weaponName.empty()) return false;
    ShopWeapon& weapon = state.shopWeapons[k];
    state.ludus.gold -= static_cast<double>(weapon.price);
    w.weaponName = weapon.name;
    w.weaponDamageMin = weapon.damageMin;
    w.weaponDamageMax = weapon.damageMax;
    w.weaponDurability = weapon.durability;
    w.weaponDurabilityMax = weapon.durability;
    // Clearing the name marks the slot as sold; it must follow the copy into the warrior's hand.
    weapon.name.clear();
    return true;
}

int repairCost(const RosterWarrior& w)
{
    // With 28 of 35 points left this gives 25 * 7 = 175; an unworn weapon gives 0.
    return RepairGoldPerPoint * (w.weaponDurabilityMax - w.weaponDurability);
}

bool repairWeapon(GameState& state, int row)
{
    if (!armedWarrior(state, row)) return false;
    RosterWarrior& w = state.roster[row];
    const int cost = repairCost(w);
    // A weapon above its maximum (a damaged save) is no repair and never pays gold out.
    if (cost < RepairGoldPerPoint || state.ludus.gold < static_cast<double>(cost)) return false;
    state.ludus.gold -= static_cast<double>(cost);
    // The cost is worked out from the gap that this line closes, so it is taken beforehand.
    w.weaponDurability = w.weaponDurabilityMax;
    return true;
}

bool discardWeapon(GameState& state, int row)
{
    if (!armedWarrior(state, row)) return false;
    state.roster[row].weaponName.clear();
    return true;
}

}  // namespace corvale
