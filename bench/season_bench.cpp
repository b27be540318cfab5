// The season headless: one day log on a mid-season state, a 20-day regular season from a new
// world, a championship, and a whole year through the next season's rollover, each with the
// game's real attacks and the instant pacer. Setting up each run's state is not timed.

#include <benchmark/benchmark.h>

#include "../tests/support/headless_game.h"
#include "bench_support.h"
#include "league/headless_day_log.h"
#include "match/attacks/attack_routines.h"

namespace {

using namespace corvale;

GameState newWorld(std::uint64_t seed)
{
    GameState s;
    SeededRandom rng(seed);
    test::startNewGame(s, rng, bench::benchLists(), SeasonEndDayDefault);
    return s;
}

// Nine days into a 20-day season: records, injuries, bets and news of a season under way.
const GameState& midSeason()
{
    static const GameState mid = [] {
        GameState s = newWorld(7);
        SeededRandom rng(11);
        for (int day = 1; day < 10; ++day)
            playHeadlessDay(s, rng, bench::benchLists(), attacks::arenaAttacks());
        return s;
    }();
    return mid;
}

// The day log of day 10, run on that state.
void BM_DayLog(benchmark::State& st)
{
    const GameState& mid = midSeason();
    SeededRandom rng(3);
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = mid;
        st.ResumeTiming();
        runDayLogHeadless(s, rng, bench::benchLists());
        benchmark::DoNotOptimize(s.calendar.day);
    }
}
BENCHMARK(BM_DayLog)->Unit(benchmark::kMicrosecond);

// Twenty regular days: the earnings, the whole match with the real attacks (a primary chosen
// when none is set), the day end with its day log.
void BM_RegularSeason20Days(benchmark::State& st)
{
    std::uint64_t seed = 1;
    std::int64_t days = 0;
    for (auto _ : st) {
        st.PauseTiming();
        GameState s = newWorld(seed);
        SeededRandom rng(seed * 31 + 1);
        ++seed;
        test::SteadyPlayer player;
        st.ResumeTiming();
        days += test::playRegularSeason(s, rng, bench::benchLists(), attacks::arenaAttacks(),
                                        player)
                    .daysPlayed;
        benchmark::DoNotOptimize(s.ludus.gold);
    }
    st.counters["days"] =
        benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RegularSeason20Days)->Unit(benchmark::kMillisecond);

// The championship from the last regular day to the champion screen, on a few seasons' ends
// (the school's own bracket or the rivals' one, as the seasons fell).
void BM_Championship(benchmark::State& st)
{
    struct End {
        GameState state;
        std::string screen;
    };
    static const std::vector<End> ends = [] {
        std::vector<End> v;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            GameState s = newWorld(seed);
            SeededRandom rng(seed * 31 + 1);
            test::SteadyPlayer player;
            const test::SeasonPlayed p = test::playRegularSeason(
                s, rng, bench::benchLists(), attacks::arenaAttacks(), player);
            if (!p.championshipScreen.empty()) v.push_back({s, p.championshipScreen});
        }
        return v;
    }();
    SeededRandom rng(5);
    std::size_t k = 0;
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        const End& end = ends[k++ % ends.size()];
        s = end.state;
        st.ResumeTiming();
        test::playChampionship(s, rng, bench::benchLists(), attacks::arenaAttacks(), end.screen);
        benchmark::DoNotOptimize(s.championship.seed1);
    }
}
BENCHMARK(BM_Championship)->Unit(benchmark::kMicrosecond);

// A whole year of a 20-day season: the regular days, the championship, the champion and the
// close with its retirements, the contract phase, the draft, the rollover, the manager's
// development.
void BM_WholeYear(benchmark::State& st)
{
    std::uint64_t seed = 1;
    for (auto _ : st) {
        st.PauseTiming();
        GameState s = newWorld(seed);
        SeededRandom rng(seed * 31 + 1);
        ++seed;
        test::SteadyPlayer player;
        st.ResumeTiming();
        test::playYear(s, rng, bench::benchLists(), attacks::arenaAttacks(), player);
        benchmark::DoNotOptimize(s.calendar.season);
    }
}
BENCHMARK(BM_WholeYear)->Unit(benchmark::kMillisecond);

// The off-season alone: from the last regular day's championship screen through the rollover.
void BM_SeasonEnd(benchmark::State& st)
{
    static std::string screen;
    static const GameState end = [] {
        GameState s = newWorld(3);
        SeededRandom rng(94);
        test::SteadyPlayer player;
        screen = test::playRegularSeason(s, rng, bench::benchLists(), attacks::arenaAttacks(),
                                         player)
                     .championshipScreen;
        return s;
    }();
    SeededRandom rng(8);
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = end;
        st.ResumeTiming();
        test::playChampionship(s, rng, bench::benchLists(), attacks::arenaAttacks(),
                               screen);
        test::closeTheSeason(s, rng, bench::benchLists());
        test::SteadyPlayer player;
        test::playOffSeason(s, rng, bench::benchLists(), player);
        benchmark::DoNotOptimize(s.calendar.season);
    }
}
BENCHMARK(BM_SeasonEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
