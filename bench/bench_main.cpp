// The core benchmarks' main: Google Benchmark's own, and after the results a few lines that
// set cases of the same run against each other, each beside the most it may be:
//
//   the game's match against its floor (bench/match_bench.cpp): at most 4;
//   the 20-day season against the game's match (bench/season_bench.cpp): at most 30;
//   a save and a load against the raw replace and read of the same bytes with the same
//   flushes (bench/persistence_bench.cpp): at most 1.5;
//   the same against the raw rewrite in place with the same flushes: no limit, it shows what
//   the rename that keeps a save whole costs.
//
// A ratio is of the real time per iteration, the median of the repetitions
// (--benchmark_repetitions; --benchmark_enable_random_interleaving=true spreads the noise of
// a busy machine over both cases); it is printed only when both of its cases ran. The lines go
// to the error stream, so that the results on the output stream stay in the chosen format.
// The program exits with 1 when a ratio it printed is over its limit, so that a script or a
// person running it sees the failure; a ratio whose cases did not run is no failure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Ratio {
    const char* measured;
    const char* against;
    double atMost;  // 0: shown only
};

constexpr Ratio Ratios[] = {
    {"BM_GameMatch", "BM_GameMatchFloor", 4.0},
    {"BM_RegularSeason20Days", "BM_GameMatch", 30.0},
    {"BM_SaveAndLoadSlot", "BM_RawWriteAndRead/Replace", 1.5},
    {"BM_SaveAndLoadSlot", "BM_RawWriteAndRead/Rewrite", 0},
};

// Passes everything on to the display the flags chose and keeps each case's times.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration)
                repetitions_[run.run_name.function_name].push_back(seconds);
            else if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = seconds;
        }
        display_.ReportRuns(runs);
    }
    void Finalize() override { display_.Finalize(); }

    // Prints the ratios; returns how many are over their limit.
    int printRatios() const
    {
        bool first = true;
        int over = 0;
        for (const Ratio& r : Ratios) {
            const double measured = median(r.measured);
            const double against = median(r.against);
            if (measured <= 0 || against <= 0) continue;
            if (first) std::fprintf(stderr, "\nRatios of this run (real time, median):\n");
            first = false;
            const double ratio = measured / against;
            if (r.atMost > 0 && ratio > r.atMost) ++over;
            if (r.atMost > 0)
                std::fprintf(stderr, "  %-24s / %-28s %7.2f  (at most %.1f)%s\n", r.measured,
                             r.against, ratio, r.atMost, ratio <= r.atMost ? "" : "  OVER");
            else
                std::fprintf(stderr, "  %-24s / %-28s %7.2f\n", r.measured, r.against, ratio);
        }
        return over;
    }

private:
    // The case's median time, from its aggregate when the run reported only aggregates; 0
    // when the case did not run.
    double median(const std::string& name) const
    {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        const auto r = repetitions_.find(name);
        if (r == repetitions_.end() || r->second.empty()) return 0;
        std::vector<double> values = r->second;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    benchmark::BenchmarkReporter& display_;
    std::map<std::string, std::vector<double>> repetitions_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int over = reporter.printRatios();
    benchmark::Shutdown();
    if (over > 0) {
        std::fprintf(stderr, "\ncorvale_bench: %d ratio%s over the limit\n", over,
                     over == 1 ? " is" : "s are");
        return 1;
    }
    return 0;
}
