#include "shell/startup.h"

#include "persistence/hall_of_fame_file.h"
#include "persistence/slot_index.h"

namespace corvale {

std::optional<TextLists> loadGameLists(const std::string& dataFolder, std::string* error)
{
    return loadTextLists(dataFolder, error);
}

void readKeptRecords(GameState& state, const std::string& saveFolder)
{
    readSlotIndex(state, saveFolder);
    dropMissingSlotFiles(state, saveFolder);
    // Read before the title screen rewrites "hof.sav".
    readHallOfFameFile(state, saveFolder);
}

}  // namespace corvale
