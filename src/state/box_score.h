#pragma once

// The hit lists of the box score.

#include <cstdint>

#include "state/slot_array.h"

namespace corvale {

// Stores the damage of one hit in a box-score hit list: in the lowest element of 1 to 49
// that holds 0; when 1 to 49 all hold a value, element 1 is reused. Element 50 is never
// written. Returns the element written. (A hit of 0 damage looks like a free element.)
inline int storeHitDamage(SlotArray<std::int32_t, 50>& hits, std::int32_t damage)
{
    int element = 1;
    for (int i = 1; i <= 49; ++i) {
        if (hits[i] == 0) {
            element = i;
            break;
        }
    }
    hits[element] = damage;
    return element;
}

}  // namespace corvale
