#include "league/headless_day_log.h"

#include "match/match_day_end.h"

namespace corvale {

// Until the league's day is simulated, the day only moves on: the match's leftovers are
// cleared and the next day begins.
void runDayLogHeadless(GameState& state, RandomSource&, const TextLists&)
{
    clearMatchLeftovers(state);
    state.calendar.day += 1;
    state.dayLedger.attendance = 0;
}

}  // namespace corvale
