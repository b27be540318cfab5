// Feeds arbitrary bytes to the reader of the slot index "svi.col". A file it accepts holds one
// of the eight slot codes, writes back as a file that reads as the same code, and gives the
// save and the load dialog a set of slots they can work with.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/slot_index.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvale;
    using fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<int> code = parseSlotIndex(bytes);
    if (!code) return 0;
    check(isSlotCode(*code));

    GameState state;
    state.ui.saveSlotsCode = *code;
    check(parseSlotIndex(slotIndexText(state)) == code);

    // The set of slots stands for the code; the save's free slot is the lowest one not in use;
    // adding or taking out a slot changes that slot only.
    const SlotSet slots = slotsInUse(*code);
    check(slotCode(slots) == *code);
    const std::optional<int> free = lowestFreeSlot(*code);
    for (int k = 1; k <= SaveSlots; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (free) check(k < *free ? slots[i] : k > *free || !slots[i]);
        SlotSet added = slots, removed = slots;
        added[i] = true;
        removed[i] = false;
        check(slotsInUse(addSlot(*code, k)) == added);
        check(slotsInUse(removeSlot(*code, k)) == removed);
    }
    check(free.has_value() == (!slots[0] || !slots[1] || !slots[2]));
    return 0;
}
