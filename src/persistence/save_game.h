#pragma once

#include <functional>
#include <string>

namespace corvale {

struct GameState;
class Audio;
class Dialogs;

// Title of the game's message boxes.
inline constexpr const char* GameTitle = "Corvale";
inline constexpr const char* SavedMessage = "Current Season saved!";
inline constexpr const char* SlotsFullMessage =
    "Your 3 saved game slots are already full. To save this manager, you must delete one of "
    "your current save games.";
// What the player is told when "hof.sav" could not be written.
std::string hallOfFameNotWrittenMessage();
// UiState.handOverValue that opens the load dialog for deleting only.
inline constexpr int DeleteOnlyHandOver = 100;

enum class SaveOutcome {
    Saved,         // written, "Current Season saved!" shown
    AllSlotsFull,  // the delete-only load dialog was shown, nothing written
    Failed,        // a file could not be written; the player was told, nothing listed anew
};

// The save button of the manager screen. The manager's save goes to the lowest slot in use
// whose stored manager name equals Manager.name exactly, else to the lowest free slot; then
// "hof.sav" and "svi.col" are rewritten, in that order, and "Current Season saved!" is shown.
// With all three slots held by other managers the player is told so, UiState.handOverValue
// becomes 100 and `showLoadDialog` opens the load dialog, in which the player can only
// delete; nothing is written then.
// The slot file is replaced through a temporary file, so a failed write keeps the old save;
// any failure is shown as a message and the slot code stays as it was. A slot the index
// lists but whose file no longer exists holds nothing and is taken off the index.
SaveOutcome saveGame(GameState& state, Audio& audio, Dialogs& dialogs, const std::string& folder,
                     const std::function<void()>& showLoadDialog);

}  // namespace corvale
