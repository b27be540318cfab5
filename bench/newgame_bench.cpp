#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "newgame/new_world.h"
#include "newgame/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

corvale::TextList makeList(const std::string& file, const std::string& stem, int count)
{
    corvale::TextList list{file, count, {}};
    for (int i = 1; i <= count; ++i) list.items.push_back(stem + std::to_string(i));
    return list;
}

const corvale::TextLists& benchLists()
{
    static const corvale::TextLists lists = [] {
        corvale::TextLists l;
        l.firstNames = makeList("firstnames.txt", "Gaius", 207);
        l.surnames = makeList("names.txt", "Varro", 223);
        l.potions = makeList("potions.txt", "Draught", 100);
        l.arenaCities = makeList("arenacity.txt", "Caltheon", 309);
        l.clans = makeList("clan.txt", "Clan", 100);
        l.questPlaces = makeList("qloc.txt", "Mire", 262);
        l.injuries = makeList("inj.txt", "Bruise", 119);
        return l;
    }();
    return lists;
}

// One whole new world into a fresh game state, as the set-up screen's accept makes it.
void BM_NewWorld(benchmark::State& st)
{
    const corvale::TextLists& lists = benchLists();
    std::uint64_t seed = 1;
    for (auto _ : st) {
        auto state = std::make_unique<corvale::GameState>();
        state->manager.name = "Varro";
        state->calendar.seasonEndDay = 21;
        corvale::SeededRandom rng(seed++);
        corvale::generateNewWorld(*state, rng, lists);
        benchmark::DoNotOptimize(state->ludus.gold);
    }
}
BENCHMARK(BM_NewWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
