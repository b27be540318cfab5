/*
 * Times one ranged draw per iteration from a single seeded source.
 */
#include <benchmark/benchmark.h>

#include "state/random.h"

static void BM_RandomInt(benchmark::State& st)
{
    corvale::SeededRandom rng(1);
    for (auto _ : st) benchmark::DoNotOptimize(rng.randomInt(1, 100));
}
BENCHMARK(BM_RandomInt);
