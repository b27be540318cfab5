#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvale {

struct GameState;

// The slot code says which of the save slots 1 to 3 ("col1.sav" .. "col3.sav") hold a game.
// It stands for a subset, not a bit mask:
//   0 none, 1 {1}, 2 {1,2}, 3 {1,2,3}, 4 {1,3}, 5 {2,3}, 6 {2}, 7 {3}.
inline constexpr const char* SlotIndexFile = "svi.col";
inline constexpr int SaveSlots = 3;

// One flag per slot, element k-1 for slot k.
using SlotSet = std::array<bool, SaveSlots>;

bool isSlotCode(int code);
// The slots a code stands for; none for a value outside 0 to 7.
SlotSet slotsInUse(int code);
// The code of a set of slots.
int slotCode(const SlotSet& slots);
// The code with slot k (1 to 3) added / taken out. A value outside 0 to 7, or a k outside
// 1 to 3, is returned unchanged.
int addSlot(int code, int k);
int removeSlot(int code, int k);
// The lowest slot not in use; none when all three are (and for a value outside 0 to 7, so
// a bad code can never lead to overwriting a slot).
std::optional<int> lowestFreeSlot(int code);

// The name of save slot k: "col1.sav" .. "col3.sav".
std::string slotFileName(int k);

// The code the bytes of "svi.col" hold: one number 0 to 7, blanks and line ends around it
// allowed; none for anything else.
std::optional<int> parseSlotIndex(std::string_view bytes);

// What "svi.col" in `folder` holds: its code or, for a missing or unreadable file or one that
// does not hold a code 0 to 7, the code rebuilt from the slot files that exist and can be read,
// which the file must then be written back with. Reads only.
struct SlotIndexRead {
    int code = 0;
    bool rebuilt = false;
};
SlotIndexRead readSlotIndexFile(const std::string& folder);

// Reads "svi.col" in `folder` into UiState.saveSlotsCode (readSlotIndexFile) and writes a
// rebuilt code back. Returns true when the file was rebuilt.
bool readSlotIndex(GameState& state, const std::string& folder);

// The code without the slots whose file is gone from `folder`: such a slot holds no game.
int withoutMissingSlotFiles(int code, const std::string& folder);

// The bytes of "svi.col" for UiState.saveSlotsCode: the code on one line, CR LF.
std::string slotIndexText(const GameState& state);

// Writes UiState.saveSlotsCode to "svi.col" in `folder` (slotIndexText). False when the file
// could not be written.
bool writeSlotIndex(const GameState& state, const std::string& folder);

// The code of the slot files that exist and can be read in `folder`.
int slotCodeFromFiles(const std::string& folder);

}  // namespace corvale
