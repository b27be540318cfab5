#include "shell/load_game.h"

#include "newgame/offers_gen.h"
#include "persistence/saved_game.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

bool loadSavedGame(GameState& state, RandomSource& rng, const TextLists& lists,
                   const std::string& folder, int slot, std::string* error)
{
    if (!readSavedGame(state, folder, slot, error)) return false;
    state.dayLedger.battleAttitude = LoadedBattleAttitude;
    state.ui.ambientMusicRequest = AmbientMusicRestart;
    drawClanNames(state, rng, lists);
    // The file holds no "brew" bonus: whatever note memory held gives nobody anything back.
    state.dayLedger.brewBonusSlot = 0;
    // Between match days Rig The Match in force has weakened today's opponent, as the file's
    // stats hold him: the day end gives exactly him his points back.
    state.dayLedger.riggedSlot =
        state.activeFavor.name == FavourRigTheMatch ? state.match.opponentIndex : 0;
    return true;
}

}  // namespace corvale
