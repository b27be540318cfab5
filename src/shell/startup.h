#pragma once

// What the game reads before the title screen: the seven lists (once, for the whole run) and
// the records kept between runs, the slot index and the Hall of Champions; and the writes those
// reads call for, which wait until the title is on the screen.

#include <optional>
#include <string>

#include "persistence/text_lists.h"
#include "state/game_state.h"

namespace corvale {

// The seven lists from the data folder; none, with the message naming the file, when one is
// missing or short, for the game cannot start without it.
std::optional<TextLists> loadGameLists(const std::string& dataFolder, std::string* error);

// The writes the kept records' reading found due, in the order they are made: "svi.col" when
// it was rebuilt or listed a slot whose file is gone, then the bytes of a damaged "hof.sav", to
// be kept as "hof.sav.damaged" before the title rewrites the Hall.
struct KeptRecordWrites {
    bool slotIndex = false;
    std::optional<std::string> damagedHall;
};

// Which save slots hold a game and the Hall of Champions of earlier runs, from the save
// folder, read without writing anything. A bad index is rebuilt from the slot files; a listed
// slot whose file is gone is dropped, so the title never offers a game that is not there.
// Returns the writes that puts due (writeKeptRecords).
KeptRecordWrites readKeptRecords(GameState& state, const std::string& saveFolder);

// Makes those writes: "svi.col" for UiState.saveSlotsCode, then the damaged Hall's copy.
void writeKeptRecords(const GameState& state, const std::string& saveFolder,
                      const KeptRecordWrites& writes);

}  // namespace corvale
