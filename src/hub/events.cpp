/*
 * Looks through the roster for one warrior the suspension draw could accept, stopping at the
 * first.
 */
#include "hub/events.h"

namespace corvale {

bool canSuspendSomeone(const GameState& state)
{
    for (const RosterWarrior& w : state.roster)
        if (!w.isEmpty() && w.daysAway <= 0 && w.intangibles < 240) return true;
    return false;
}

}  // namespace corvale
