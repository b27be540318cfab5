#pragma once

// The fixed numbers of the attacks that both fighters share: the twenty attack kinds with
// their class and damage group, the base-damage ranges, and the fight sounds.

#include <array>
#include <stdexcept>
#include <string_view>

#include "match/attacks/attack_texts.h"

namespace corvale::attacks {

// A weapon kind strikes with the sword (or the weapon held); an unarmed kind is a punch or kick.
enum class KindClass { Weapon, Unarmed };

struct KindInfo {
    KindClass kindClass;
    int damageGroup;  // 1 to 4, a row of DamageBySeverity
};

// Attack kinds 1 to 20 (element 0 is kind 1).
inline constexpr std::array<KindInfo, KindCount> AttackKinds = {{
    {KindClass::Weapon, 1},   // 1
    {KindClass::Weapon, 1},   // 2
    {KindClass::Weapon, 1},   // 3
    {KindClass::Weapon, 1},   // 4
    {KindClass::Weapon, 2},   // 5
    {KindClass::Weapon, 2},   // 6
    {KindClass::Weapon, 3},   // 7
    {KindClass::Weapon, 1},   // 8
    {KindClass::Weapon, 3},   // 9
    {KindClass::Weapon, 1},   // 10
    {KindClass::Unarmed, 4},  // 11 kick
    {KindClass::Unarmed, 4},  // 12 kick
    {KindClass::Unarmed, 4},  // 13 punch
    {KindClass::Unarmed, 4},  // 14 punch
    {KindClass::Unarmed, 4},  // 15 punch
    {KindClass::Unarmed, 4},  // 16 punch
    {KindClass::Weapon, 3},   // 17
    {KindClass::Unarmed, 4},  // 18 punch
    {KindClass::Unarmed, 4},  // 19 kick
    {KindClass::Weapon, 1},   // 20
}};

inline const KindInfo& kindInfo(int kind)
{
    if (kind < 1 || kind > KindCount) throw std::out_of_range("attack kind out of range");
    return AttackKinds[static_cast<std::size_t>(kind - 1)];
}
inline bool isWeaponKind(int kind)
{
    return kindInfo(kind).kindClass == KindClass::Weapon;
}

// An inclusive range of whole numbers.
struct Range {
    int lo;
    int hi;
};

// Base damage by damage group (1 to 4) and severity (1 heaviest to 6 lightest).
inline constexpr std::array<std::array<Range, SeverityCount>, 4> DamageBySeverity = {{
    {{{6, 17}, {5, 15}, {4, 10}, {3, 9}, {2, 6}, {1, 4}}},  // group 1: 1-4, 8, 10, 20
    {{{5, 15}, {3, 9}, {2, 6}, {1, 4}, {1, 3}, {1, 2}}},    // group 2: 5, 6
    {{{6, 17}, {5, 15}, {4, 12}, {3, 9}, {2, 6}, {1, 3}}},  // group 3: 7, 9, 17
    {{{5, 15}, {4, 12}, {3, 9}, {2, 6}, {1, 4}, {1, 2}}},   // group 4: the punches and kicks
}};

inline Range baseDamageRange(int kind, int severity)
{
    if (severity < 1 || severity > SeverityCount) throw std::out_of_range("severity out of range");
    return DamageBySeverity[static_cast<std::size_t>(kindInfo(kind).damageGroup - 1)]
                           [static_cast<std::size_t>(severity - 1)];
}

}  // namespace corvale::attacks
