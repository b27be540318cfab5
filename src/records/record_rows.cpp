/*
 * Turns the hall, memorial and tome lists into display rows: each list goes through one shared
 * template together with the function that writes its line of text.
 */
#include "records/record_rows.h"

#include "state/number_format.h"

namespace corvale {
namespace {

template <typename Entry, typename Text>
RecordRows rowsOf(const SlotArray<Entry, HallSlots>& list, Text text)
{
    RecordRows rows;
    // Slots count from 1 and the array from 0, so entry 1 lands in element 0. A free entry leaves
    // its element empty instead of moving later ones up, which keeps row k tied to entry k.
    for (int k = 1; k <= HallSlots; ++k)
        if (!list[k].name.empty()) rows[static_cast<std::size_t>(k - 1)] = text(list[k]);
    return rows;
}

}  // namespace

std::string hallRowText(const HallEntry& e)
{
    return e.name + ", Age: " + std::to_string(e.age) +
           ", Career Record: " + recordText(e.careerWins, e.careerLosses, e.careerKills);
}

std::string memorialRowText(const MemorialEntry& e)
{
    return e.name + " - " + e.fate +
           ", Career Record: " + recordText(e.careerWins, e.careerLosses, e.careerKills);
}

std::string tomeRowText(const TomeEntry& e)
{
    return e.name + " - Season " + std::to_string(e.season) +
           ", Season Rec: " + recordText(e.careerWins, e.careerLosses, e.careerKills);
}

RecordRows hallRows(const GameState& state)
{
    return rowsOf(state.hall, hallRowText);
}
RecordRows memorialRows(const GameState& state)
{
    return rowsOf(state.memorial, memorialRowText);
}
RecordRows tomeRows(const GameState& state)
{
    return rowsOf(state.tome, tomeRowText);
}

}  // namespace corvale
