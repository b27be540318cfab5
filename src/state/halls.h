#pragma once

// The three halls of record (the Memorial, the Tome of Champions, the Hall of Champions)
// share one placement rule for a new entry.

#include <string>

#include "state/game_state.h"
#include "state/slot_array.h"

namespace corvale {

// Returns the entry number (1 to N) that a new entry is to fill: the lowest entry whose
// name is empty. When every entry is in use, entry 1's name is emptied first and entry 1
// is returned, so a full list keeps overwriting entry 1. The caller sets every field.
template <typename Entry, int N>
int claimHallEntry(SlotArray<Entry, N>& list)
{
    for (int entry = 1; entry <= N; ++entry) {
        if (list[entry].name.empty()) return entry;
    }
    list[1].name.clear();
    return 1;
}

// Adds a warrior to the Memorial with his record and fate (one of MemorialCauses);
// returns the entry written.
int addMemorialEntry(GameState& state, const std::string& name, int wins, int losses, int kills,
                     const std::string& fate);

}  // namespace corvale
