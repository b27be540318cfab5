// The season headless: one day log on a mid-season state, a 20-day regular season from a new
// world, the championship (the school's bracket and the rivals' one), the off-season from the
// champion screen through the next season's rollover, and a whole year, each with the game's
// real attacks and the instant pacer. Setting up each run's state is not timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "game_match.h"
#include "league/headless_day_log.h"

namespace {

using namespace corvale;
using bench::benchLists;

// The day log of day 10, run on the hub state nine days into the season.
void BM_DayLog(benchmark::State& st)
{
    const GameState& mid = bench::midSeason();
    SeededRandom rng(3);
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = mid;
        st.ResumeTiming();
        runDayLogHeadless(s, rng, benchLists());
        benchmark::DoNotOptimize(s.calendar.day);
    }
}
BENCHMARK(BM_DayLog)->Unit(benchmark::kMicrosecond);

// Twenty regular days from each of `n` new worlds (seeds 1 to n): each day the pre-fight
// earnings, the whole match with the real attacks (a primary chosen when none is set), the day
// end with its day log.
class RegularSeasons final : public bench::Batch {
public:
    explicit RegularSeasons(int n)
    {
        for (int seed = 1; seed <= n; ++seed)
            worlds_.push_back(bench::newWorld(static_cast<std::uint64_t>(seed)));
        states_ = worlds_;
    }
    int size() const override { return static_cast<int>(worlds_.size()); }
    void prepare() override
    {
        std::copy(worlds_.begin(), worlds_.end(), states_.begin());
        randoms_.clear();
        for (int seed = 1; seed <= size(); ++seed)
            randoms_.emplace_back(static_cast<std::uint64_t>(seed) * 31 + 1);
    }
    void play(int k) override
    {
        const auto at = static_cast<std::size_t>(k);
        test::SteadyPlayer player;
        days_ += test::playRegularSeason(states_[at], randoms_[at], benchLists(),
                                         attacks::arenaAttacks(), player)
                     .daysPlayed;
        benchmark::DoNotOptimize(states_[at].ludus.gold);
    }
    std::int64_t daysPlayed() const { return days_; }

private:
    std::vector<GameState> worlds_, states_;
    std::vector<SeededRandom> randoms_;
    std::int64_t days_ = 0;
};

void BM_RegularSeason20Days(benchmark::State& st)
{
    RegularSeasons seasons(8);
    bench::playOneAtATime(st, seasons);
    st.counters["days"] = benchmark::Counter(static_cast<double>(seasons.daysPlayed()),
                                             benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RegularSeason20Days)->Unit(benchmark::kMillisecond);

// The season against the game's match: two seasons against 64 matches.
[[maybe_unused]] const bool SeasonOverGameMatch =
    bench::registerSideBySide({"season/match", [] { return std::make_unique<RegularSeasons>(2); },
                               [] { return std::make_unique<bench::GameMatches>(); }, 100});

// The championship from the last regular day to the champion screen: "champ", the school's
// semi-final (and final) fought with the real attacks and the rest simulated; "playsim", the
// rivals' bracket simulated with the crowd's sounds drawn.
void BM_Championship(benchmark::State& st, const char* screen)
{
    static const bench::SeasonEnd school = bench::seasonEndingIn(BracketScreen);
    static const bench::SeasonEnd rivals = bench::seasonEndingIn("playsim");
    const bench::SeasonEnd& end = std::string(screen) == BracketScreen ? school : rivals;
    if (end.screen != screen) {
        st.SkipWithError("no season of the first seeds ends in that championship");
        return;
    }
    SeededRandom rng(5);
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = end.state;
        st.ResumeTiming();
        test::playChampionship(s, rng, benchLists(), attacks::arenaAttacks(), end.screen);
        benchmark::DoNotOptimize(s.championship.seed1);
    }
}
BENCHMARK_CAPTURE(BM_Championship, school, "champ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Championship, rivals, "playsim")->Unit(benchmark::kMicrosecond);

// The off-season from the champion screen: the Tome's entry and the close with its
// retirements, the contract phase with its talks, the draft, the rollover into the new season
// and the manager's development.
void BM_OffSeason(benchmark::State& st)
{
    static const GameState champion = [] {
        bench::SeasonEnd end = bench::seasonEndingIn(BracketScreen, 3);
        SeededRandom rng(94);
        test::playChampionship(end.state, rng, benchLists(), attacks::arenaAttacks(), end.screen);
        return end.state;
    }();
    SeededRandom rng(8);
    GameState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = champion;
        test::SteadyPlayer player;
        st.ResumeTiming();
        test::closeTheSeason(s, rng, benchLists());
        test::playOffSeason(s, rng, benchLists(), player);
        benchmark::DoNotOptimize(s.calendar.season);
    }
}
BENCHMARK(BM_OffSeason)->Unit(benchmark::kMicrosecond);

// A whole year of a 20-day season from a new world: the regular days, the championship, the
// champion and the close with its retirements, the contract phase, the draft, the rollover,
// the manager's development.
void BM_WholeYear(benchmark::State& st)
{
    std::uint64_t seed = 1;
    for (auto _ : st) {
        st.PauseTiming();
        GameState s = bench::newWorld(seed);
        SeededRandom rng(seed * 31 + 1);
        ++seed;
        test::SteadyPlayer player;
        st.ResumeTiming();
        test::playYear(s, rng, benchLists(), attacks::arenaAttacks(), player);
        benchmark::DoNotOptimize(s.calendar.season);
    }
}
BENCHMARK(BM_WholeYear)->Unit(benchmark::kMillisecond);

}  // namespace
