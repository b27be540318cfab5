#include "development/quest_outcome.h"

namespace corvale {

bool questOutcomeDue(const GameState& state, int slot)
{
    if (slot < 1 || slot > RosterSlots) return false;
    const RosterWarrior& w = state.roster[slot];
    return !w.isEmpty() && w.daysAway == 0 && !w.questKind.empty();
}

}  // namespace corvale
