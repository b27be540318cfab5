// Feeds arbitrary bytes to the reader of the Hall of Champions "hof.sav". A file it refuses
// leaves the Hall as it was; a Hall it accepts writes and reads back as the same Hall, byte for
// byte, and takes the next retirement and the record screen's rows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/hall_of_fame_file.h"
#include "personnel/retirement.h"
#include "records/record_rows.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvale;
    using fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    GameState state;
    state.hall[1] = {"untouched", 1, 2, 3, 4};
    const GameState before = state;
    if (!parseHallOfFame(bytes, state)) {
        check(state == before);
        return 0;
    }

    const std::string text = hallOfFameText(state);
    GameState again;
    check(parseHallOfFame(text, again));
    check(again.hall == state.hall);
    check(hallOfFameText(again) == text);

    (void)hallRows(state);
    const int entry = placeHallEntry(state, "Newly Retired", 120, 30, 40, 33);
    check(entry == 0 ||
          (entry >= 1 && entry <= HallSlots && state.hall[entry].name == "Newly Retired"));
    return 0;
}
