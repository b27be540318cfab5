#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "newgame/new_world.h"
#include "persistence/text_lists.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

// One whole new world into a fresh game state, as the set-up screen's accept makes it.
void BM_NewWorld(benchmark::State& st)
{
    const corvale::TextLists& lists = corvale::bench::benchLists();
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
