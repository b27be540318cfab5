/*
 * Loads the text lists and the records kept between runs, separating reading from writing.
 * readKeptRecords updates the state and returns the writes due, and the caller later hands both to
 * writeKeptRecords.
 */
#include "shell/startup.h"

#include <utility>

#include "persistence/hall_of_fame_file.h"
#include "persistence/slot_index.h"

namespace corvale {

std::optional<TextLists> loadGameLists(const std::string& dataFolder, std::string* error)
{
    return loadTextLists(dataFolder, error);
}

KeptRecordWrites readKeptRecords(GameState& state, const std::string& saveFolder)
{
    KeptRecordWrites writes;
    const SlotIndexRead index = readSlotIndexFile(saveFolder);
    state.ui.saveSlotsCode = withoutMissingSlotFiles(index.code, saveFolder);
    // A rebuilt index is due for writing even if no slot was dropped from it.
    writes.slotIndex = index.rebuilt || state.ui.saveSlotsCode != index.code;
    std::string damaged;
    // Only a damaged Hall fills damagedHall; after any other result no copy is made.
    if (readHallOfFameFile(state, saveFolder, &damaged) == HallOfFameRead::Damaged)
        writes.damagedHall = std::move(damaged);
    return writes;
}

void writeKeptRecords(const GameState& state, const std::string& saveFolder,
                      const KeptRecordWrites& writes)
{
    if (writes.slotIndex) writeSlotIndex(state, saveFolder);
    if (writes.damagedHall) keepDamagedHallOfFame(*writes.damagedHall, saveFolder);
}

}  // namespace corvale
