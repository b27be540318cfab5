/*
 * Records a warrior in the first free Memorial slot, or over entry 1 when all 50 are taken.
 */
#include "state/halls.h"

namespace corvale {

int addMemorialEntry(GameState& state, const std::string& name, int wins, int losses, int kills,
                     const std::string& fate)
{
    const int entry = claimHallEntry(state.memorial);
    MemorialEntry& e = state.memorial[entry];
    // A non-empty name is what marks the slot as used.
    e.name = name;
    e.careerWins = wins;
    e.careerLosses = losses;
    e.careerKills = kills;
    e.fate = fate;
    return entry;
}

}  // namespace corvale
