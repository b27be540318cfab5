#pragma once

#include "persistence/save_game.h"

namespace corvale {

class App;

// What the save button of the manager screen runs: saveGame on the app's state, services and
// save folder, with the load dialog "savegame" for the all-slots-full case.
SaveOutcome saveGame(App& app);

}  // namespace corvale
