/*
 * Converts between the single number kept in "svi.col" and the set of save slots in use, and
 * checks that number against the slot files on disk. A code is edited by expanding it to flags
 * through the table, changing one flag and looking the result up again. Reading falls back to a
 * scan of the slot files when the index gives no code, and the outcome lands in
 * state.ui.saveSlotsCode, which is also where writing takes its number from.
 */
#include "persistence/slot_index.h"

#include <filesystem>
#include <system_error>

#include <cctype>
#include <charconv>

#include "persistence/file_write.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Slots of codes 0..7, in the game's own numbering of the subsets.
constexpr std::array<SlotSet, 8> kCodes = {{
    {false, false, false},  // 0
    {true, false, false},   // 1
    {true, true, false},    // 2
    {true, true, true},     // 3
    {true, false, true},    // 4
    {false, true, true},    // 5
    {false, true, false},   // 6
    {false, false, true},   // 7
}};

}  // namespace

std::optional<int> parseSlotIndex(std::string_view text)
{
    // The cast to unsigned char matters in both loops: isspace is undefined for negative char
    // values, which bytes above 127 can become.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character that isn't part of the number, so ptr != last turns
    // away "3x" and "1 2". "-1" does parse, and is refused by the range check.
    if (ec != std::errc() || ptr != last || !isSlotCode(value)) return std::nullopt;
    return value;
}

bool isSlotCode(int code)
{
    return code >= 0 && code <= 7;
}

SlotSet slotsInUse(int code)
{
    if (!isSlotCode(code)) return {false, false, false};
    return kCodes[static_cast<std::size_t>(code)];
}

int slotCode(const SlotSet& slots)
{
    // The rows are all different, so the first match is the only one.
    for (int code = 0; code < 8; ++code)
        if (kCodes[static_cast<std::size_t>(code)] == slots) return code;
    return 0;  // every subset has a code; not reached
}

int addSlot(int code, int k)
{
    if (!isSlotCode(code) || k < 1 || k > SaveSlots) return code;
    SlotSet slots = slotsInUse(code);
    // Codes can't be added up: addSlot(1, 3) goes from {true, false, false} to {true, false,
    // true}, which is code 4.
    slots[static_cast<std::size_t>(k - 1)] = true;
    return slotCode(slots);
}

int removeSlot(int code, int k)
{
    if (!isSlotCode(code) || k < 1 || k > SaveSlots) return code;
    SlotSet slots = slotsInUse(code);
    slots[static_cast<std::size_t>(k - 1)] = false;
    return slotCode(slots);
}

std::optional<int> lowestFreeSlot(int code)
{
    if (!isSlotCode(code)) return std::nullopt;
    const SlotSet slots = slotsInUse(code);
    // Code 4 holds slots 1 and 3, so the gap at 2 is returned.
    for (int k = 1; k <= SaveSlots; ++k)
        if (!slots[static_cast<std::size_t>(k - 1)]) return k;
    return std::nullopt;
}

std::string slotFileName(int k)
{
    return "col" + std::to_string(k) + ".sav";
}

int slotCodeFromFiles(const std::string& folder)
{
    SlotSet slots{false, false, false};
    for (int k = 1; k <= SaveSlots; ++k) {
        std::string bytes;
        // An empty file holds no game.
        slots[static_cast<std::size_t>(k - 1)] =
            readWholeFile(pathInFolder(folder, slotFileName(k)), bytes) && !bytes.empty();
    }
    return slotCode(slots);
}

SlotIndexRead readSlotIndexFile(const std::string& folder)
{
    std::string bytes;
    if (readWholeFile(pathInFolder(folder, SlotIndexFile), bytes))
        if (const std::optional<int> code = parseSlotIndex(bytes)) return {*code, false};
    // Never assume no slot is in use: that would let the next save overwrite a game.
    return {slotCodeFromFiles(folder), true};
}

bool readSlotIndex(GameState& state, const std::string& folder)
{
    const SlotIndexRead read = readSlotIndexFile(folder);
    // Must come before the write, since writeSlotIndex takes the code from state.
    state.ui.saveSlotsCode = read.code;
    if (read.rebuilt) writeSlotIndex(state, folder);
    return read.rebuilt;
}

int withoutMissingSlotFiles(int code, const std::string& folder)
{
    // Taken once from the code on entry, while code itself shrinks in the loop. With code 3 and
    // only "col2.sav" gone, the result is 4.
    const SlotSet listed = slotsInUse(code);
    for (int k = 1; k <= SaveSlots; ++k) {
        if (!listed[static_cast<std::size_t>(k - 1)]) continue;
        // With ec passed, a plain missing file gives false and leaves ec clear; ec is set only
        // when the check itself fails.
        std::error_code ec;
        // A file that cannot even be looked at is kept listed, so no game is overwritten.
        const bool there = std::filesystem::exists(pathInFolder(folder, slotFileName(k)), ec) || ec;
        if (!there) code = removeSlot(code, k);
    }
    return code;
}

std::string slotIndexText(const GameState& state)
{
    return std::to_string(state.ui.saveSlotsCode) + "\r\n";
}

bool writeSlotIndex(const GameState& state, const std::string& folder)
{
    return replaceFile(pathInFolder(folder, SlotIndexFile), slotIndexText(state));
}

}  // namespace corvale
