#include "newgame/traits.h"

#include "state/game_state.h"

namespace corvale {

std::string_view drawTrait(RandomSource& rng)
{
    const int k = rng.randomInt(1, static_cast<int>(TraitList.size()));
    return TraitList[static_cast<std::size_t>(k - 1)];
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
