#pragma once

// What the game reads before the title screen: the seven lists (once, for the whole run) and
// the records kept between runs, the slot index and the Hall of Champions.

#include <optional>
#include <string>

#include "persistence/text_lists.h"
#include "state/game_state.h"

namespace corvale {

// The seven lists from the data folder; none, with the message naming the file, when one is
// missing or short, for the game cannot start without it.
std::optional<TextLists> loadGameLists(const std::string& dataFolder, std::string* error);

// Which save slots hold a game and the Hall of Champions of earlier runs, from the save
// folder. A bad index is rebuilt from the slot files; a listed slot whose file is gone is
// dropped and the index written back, so the title never offers a game that is not there.
void readKeptRecords(GameState& state, const std::string& saveFolder);

}  // namespace corvale
