#pragma once

// The day log run without a window: the whole end-of-day simulation with a silent view, and
// the events' rules applied where the pop-ups would show them. Whole days and seasons run
// headless through it (tests, the soak, the benchmark).

#include "newgame/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

void runDayLogHeadless(GameState& state, RandomSource& rng, const TextLists& lists);

}  // namespace corvale
