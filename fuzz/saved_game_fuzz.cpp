// Feeds arbitrary bytes to the saved-game reader. A file it refuses must leave the state as it
// was; a file it accepts must hold only values the later rules can use, and must write and read
// back to the same state.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "hub/hub_frame_table.h"
#include "persistence/hall_of_fame_file.h"
#include "persistence/saved_game.h"
#include "records/record_rows.h"
#include "roster/roster_display.h"
#include "state/game_state.h"

namespace {

template <int N>
bool slotOrNone(std::int64_t v)
{
    return v >= 0 && v <= N;
}

template <int N>
bool slot(std::int64_t v)
{
    return v >= 1 && v <= N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvale;
    using fuzz::check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    GameState state;
    state.manager.name = "untouched";
    const GameState before = state;
    std::string error;
    if (!parseSavedGame(bytes, state, &error)) {
        check(state == before);
        check(!error.empty());
        return 0;
    }

    // Every slot number the rules look up lies in its range.
    check(slotOrNone<RosterSlots>(state.ludus.primarySlot));
    check(slotOrNone<RosterSlots>(state.ludus.barredSlot));
    check(slot<ArenaLevelSlots>(state.ludus.arenaLevel));
    check(slot<LeagueSlots>(state.match.opponentIndex));
    check(slotOrNone<RosterSlots>(state.activeFavor.targetSlot));
    for (const RivalMatch& m : state.rivalMatches) {
        check(slot<LeagueSlots>(m.sideA));
        check(slot<LeagueSlots>(m.sideB));
        check(m.betSide >= 0 && m.betSide <= 2);
    }
    for (const RosterWarrior& w : state.roster) check(slotOrNone<BrewOfferSlots>(w.brewTaken));
    check(!savedGameValueProblem(state));
    check(!savedGameDayProblem(state));

    // No text can break the file when it is written again.
    const std::string text = savedGameText(state);
    GameState again;
    check(parseSavedGame(text, again, nullptr));
    check(again == state);
    check(savedGameText(again) == text);

    // The screens' rules on the loaded game.
    (void)hubStatus(state);
    (void)rosterView(state);
    (void)memorialRows(state);
    (void)tomeRows(state);
    (void)hallOfFameText(state);
    (void)state.league[state.match.opponentIndex].rating();
    return 0;
}
