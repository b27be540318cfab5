#pragma once

// What the load dialog offers: the three save slots by their stored manager names, and the
// deletion of a slot's saved game.

#include <array>
#include <optional>
#include <string>

#include "persistence/slot_index.h"

namespace corvale {

struct GameState;

// UiState.handOverValue once the load dialog has closed without loading a game (cancelled, a
// slot deleted, or a load refused).
inline constexpr int ClosedWithoutLoading = 1;

// The caption of a slot whose file is there but holds no readable manager name.
inline constexpr const char* DamagedSlotCaption = "(damaged save)";

struct LoadChoice {
    bool offered = false;  // frame, name and delete picture shown
    bool damaged = false;  // the file is there but yields no name: it can only be deleted
    std::string caption;   // the stored manager name, the damaged mark, or empty
};
using LoadChoices = std::array<LoadChoice, SaveSlots>;

// Reads "svi.col" in `folder` (rebuilding it if need be) and tells for each slot of the code
// what the dialog offers. A slot in the code is offered under its manager name; a slot file
// that is there but yields no name, or an empty one, under DamagedSlotCaption, so the player
// can delete it. A slot out of the code, or whose file is gone, is not offered.
LoadChoices loadChoices(GameState& state, const std::string& folder);

// Deletes the saved game of slot k (1 to 3) in `folder`, takes it out of
// UiState.saveSlotsCode and writes "svi.col". Returns the message for the player when the file
// could not be deleted (the slot then stays listed) or the index could not be written; none
// when all went well.
std::optional<std::string> deleteSavedGame(GameState& state, const std::string& folder, int k);

}  // namespace corvale
