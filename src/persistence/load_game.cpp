/*
 * Loads a saved game into the running state and then sets up what the read leaves open.
 */
#include "persistence/load_game.h"

#include "newgame/day_one.h"
#include "newgame/offers_gen.h"
#include "persistence/saved_game.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

bool loadSavedGame(GameState& state, RandomSource& rng, const TextLists& lists,
                   const std::string& folder, int slot, std::string* error)
{
    // A failed read leaves before the setup, so the game in play stays as it was.
    if (!readSavedGame(state, folder, slot, error)) return false;
    state.dayLedger.battleAttitude = LoadedBattleAttitude;
    state.ui.ambientMusicRequest = AmbientMusicRestart;
    drawClanNames(state, rng, lists);
    noteLoadedBrewBonus(state);
    return true;
}

}  // namespace corvale
