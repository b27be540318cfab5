#include "shell/load_game.h"

#include <algorithm>
#include <string>

#include "newgame/offers_gen.h"
#include "persistence/saved_game.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {

bool loadSavedGame(GameState& state, RandomSource& rng, const TextLists& lists,
                   const std::string& folder, int slot, std::string* error)
{
    if (!readSavedGame(state, folder, slot, error)) return false;
    state.dayLedger.battleAttitude = LoadedBattleAttitude;
    state.ui.ambientMusicRequest = AmbientMusicRestart;
    // A file from before the day's notes holds no clans: they are drawn again.
    const auto& clans = state.dayLog.clanName;
    if (std::all_of(clans.begin(), clans.end(), [](const std::string& c) { return c.empty(); }))
        drawClanNames(state, rng, lists);
    // Between match days Rig The Match in force has weakened today's opponent, as the file's
    // stats hold him: the day end gives exactly him his points back.
    state.dayLedger.riggedSlot =
        favourActive(state, FavourRigTheMatch) ? state.match.opponentIndex : 0;
    return true;
}

}  // namespace corvale
