#include "persistence/load_choices.h"

#include <filesystem>
#include <system_error>

#include "persistence/file_write.h"
#include "persistence/saved_game.h"
#include "state/game_state.h"

namespace corvale {

LoadChoices loadChoices(GameState& state, const std::string& folder)
{
    readSlotIndex(state, folder);
    const SlotSet inUse = slotsInUse(state.ui.saveSlotsCode);
    LoadChoices choices;
    for (int i = 0; i < SaveSlots; ++i) {
        const int slot = i + 1;
        if (!inUse[static_cast<std::size_t>(i)]) continue;
        LoadChoice& choice = choices[static_cast<std::size_t>(i)];
        const std::optional<std::string> name = readSavedManagerName(folder, slot);
        std::error_code ec;
        // A file without a readable name, or with an empty one (no manager can match it on a
        // save), can only be deleted.
        choice.damaged =
            (!name || name->empty()) &&
            std::filesystem::is_regular_file(pathInFolder(folder, slotFileName(slot)), ec);
        choice.offered = (name && !name->empty()) || choice.damaged;
        if (choice.damaged)
            choice.caption = DamagedSlotCaption;
        else if (choice.offered)
            choice.caption = *name;
    }
    return choices;
}

std::optional<std::string> deleteSavedGame(GameState& state, const std::string& folder, int k)
{
    std::error_code ec;
    std::filesystem::remove(pathInFolder(folder, slotFileName(k)), ec);
    if (ec) {
        // The game is still there, so it stays listed.
        return "Save slot " + std::to_string(k) + " (\"" + slotFileName(k) +
               "\") could not be deleted.";
    }
    state.ui.saveSlotsCode = removeSlot(state.ui.saveSlotsCode, k);
    if (!writeSlotIndex(state, folder))
        return std::string("The list of saved games (\"") + SlotIndexFile +
               "\") could not be written.";
    return std::nullopt;
}

}  // namespace corvale
