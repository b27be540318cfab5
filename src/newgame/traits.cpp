/*
 * Draws a trait text from TraitList and stores a copy in the roster or free-agent slot that
 * ui.handOverValue selects.
 */
#include "newgame/traits.h"

#include "state/game_state.h"

namespace corvale {

std::string_view drawTrait(RandomSource& rng)
{
    return drawEntry(rng, TraitList);
}

void trait(GameState& state, RandomSource& rng)
{
    state.roster[state.ui.handOverValue].trait = std::string(drawTrait(rng));
}

void fatrait(GameState& state, RandomSource& rng)
{
    state.freeAgents[state.ui.handOverValue].trait = std::string(drawTrait(rng));
}

}  // namespace corvale
