// The core benchmarks' main: Google Benchmark's own, and after the results the ratios that
// BM_SideBySide measures (bench/side_by_side.h says how), each beside the most it may be:
//
//   match/floor: the game's match against its floor (bench/match_bench.cpp);
//   season/match: the 20-day season against the game's match (season_bench.cpp);
//   save/replace in memory: a save and a load against the raw replace and read of the same
//   bytes with the same flushes, in a folder in memory (persistence_bench.cpp);
//   save/replace: the same on the disk, where both wait mostly for the disk's flushes: its
//   limit catches a save that flushes more often, not one that is a quarter slower;
//   save/rewrite: a save and load on the disk against the raw rewrite in place with the same
//   flushes: no limit, it shows what the rename that keeps a save whole costs.
//
// Each limit sits above the most the clean tree's ratio read in many runs on a busy machine
// and, but for save/replace, below the least it read with the numerator made 25 % slower;
// docs/architecture.md has the figures. A ratio is its counter on BM_SideBySide (the median of
// the repetitions when --benchmark_repetitions repeats it); the ratios are printed only when it
// ran. The lines go to the error stream, so that the results on the output stream stay in the
// chosen format. The program exits with 1 when a ratio it printed is over its limit, so that a
// script or a person running it sees the failure; a ratio that was not measured is no failure.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Ratio {
    const char* counter;
    const char* measured;
    const char* against;
    double atMost;  // 0: shown only
};

constexpr Ratio Ratios[] = {
    {"match/floor", "the game's match", "its floor", 2.95},
    {"season/match", "a 20-day season", "the game's match", 27.0},
    {"save/replace in memory", "a save and load", "the raw replace and read, in memory", 3.75},
    {"save/replace", "a save and load", "the raw replace and read", 1.5},
    {"save/rewrite", "a save and load", "the raw rewrite and read", 0},
};

// Passes everything on to the display the flags chose and keeps the ratios.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // A repeated benchmark reports each repetition, then their median.
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
            for (const Ratio& r : Ratios)
                if (const auto c = run.counters.find(r.counter); c != run.counters.end())
                    ratios_[r.counter] = c->second.value;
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
            const auto found = ratios_.find(r.counter);
            if (found == ratios_.end()) continue;
            if (first) std::fprintf(stderr, "\nRatios, measured side by side (BM_SideBySide):\n");
            first = false;
            const double ratio = found->second;
            std::fprintf(stderr, "  %-16s / %-36s %7.2f", r.measured, r.against, ratio);
            if (r.atMost > 0) {
                std::fprintf(stderr, "  (at most %.2f)%s", r.atMost,
                             ratio <= r.atMost ? "" : "  OVER");
                if (ratio > r.atMost) ++over;
            }
            std::fprintf(stderr, "\n");
        }
        return over;
    }

private:
    benchmark::BenchmarkReporter& display_;
    std::map<std::string, double> ratios_;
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
