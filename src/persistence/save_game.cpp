/*
 * Saves the running game into one of the save slots and tells the player how it went. It refreshes
 * the slot code, picks the manager's own slot or a free one, then writes the slot file, the Hall
 * of Champions and the slot index. The index comes last, so a new slot is listed only once its
 * game is on disk.
 */
#include "persistence/save_game.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "persistence/file_write.h"
#include "persistence/hall_of_fame_file.h"
#include "persistence/saved_game.h"
#include "persistence/slot_index.h"
#include "state/game_state.h"
#include "state/services.h"

namespace corvale {
SaveOutcome saveGame(GameState& state, Audio& audio, Dialogs& dialogs, const std::string& folder,
                     const std::function<void()>& showLoadDialog)
{
    audio.playSound("click.wav");
    readSlotIndex(state, folder);
    // Kept as read, so that a failed write can put it back.
    const int storedCode = state.ui.saveSlotsCode;

    // A slot whose file has gone holds no game: it is free again.
    const int code = withoutMissingSlotFiles(storedCode, folder);

    // The name as the file holds it: the writer drops what the file cannot hold, so a name
    // with such a character still finds its own slot.
    const std::string storedName = savedGameSafeText(state.manager.name);
    std::optional<int> target;
    const SlotSet inUse = slotsInUse(code);
    for (int k = 1; k <= SaveSlots && !target; ++k) {
        if (!inUse[static_cast<std::size_t>(k - 1)]) continue;
        // A slot whose name cannot be read gives no value, which equals no name, so it is never
        // chosen here.
        if (readSavedManagerName(folder, k) == storedName) target = k;
    }
    int newCode = code;
    if (!target) {
        target = lowestFreeSlot(code);
        if (!target) {
            dialogs.message(GameTitle, SlotsFullMessage);
            state.ui.handOverValue = DeleteOnlyHandOver;
            if (showLoadDialog) showLoadDialog();
            return SaveOutcome::AllSlotsFull;
        }
        // For a manager's own slot the code already has its bit and stays unchanged.
        newCode = addSlot(code, *target);
    }

    std::string error;
    if (!writeSavedGame(state, folder, *target, &error)) {
        state.ui.saveSlotsCode = storedCode;
        dialogs.message(GameTitle, "Current Season NOT saved. " + error +
                                       " Check that the game's folder can be written to; any "
                                       "earlier save in that slot is unchanged.");
        return SaveOutcome::Failed;
    }
    // A failure here does not stop the save; the player hears of it at the end.
    const bool hallWritten = writeHallOfFameFile(state, folder);
    // Set before the call because writeSlotIndex takes the code from the state.
    state.ui.saveSlotsCode = newCode;
    if (!writeSlotIndex(state, folder)) {
        state.ui.saveSlotsCode = storedCode;
        dialogs.message(GameTitle, "Current Season NOT saved. The game was written to save slot " +
                                       std::to_string(*target) +
                                       ", but the list of saved games (\"" + SlotIndexFile +
                                       "\") could not be written.");
        return SaveOutcome::Failed;
    }
    if (!hallWritten) {
        dialogs.message(GameTitle, std::string("The Hall of Champions (\"") + HallOfFameFile +
                                       "\") could not be written.");
    }
    dialogs.message(GameTitle, SavedMessage);
    return SaveOutcome::Saved;
}

}  // namespace corvale
