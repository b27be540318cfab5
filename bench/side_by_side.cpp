/*
 * Turns pairs of batches into one counter per registered ratio. Registration fills a shared list,
 * which the benchmark reads once as it starts, so a ratio must be registered before then. From
 * there times flow through rounds into blocks, and through two medians into the counter. The
 * single-case loop at the end shares only the rule that a batch is prepared before it is played.
 */
#include "side_by_side.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace corvale::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Blocks of each ratio, one of each in turn; the first of each only warms up.
constexpr int kBlocks = 25;

std::vector<SideBySide>& registry()
{
    // Built on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static std::vector<SideBySide> ratios;
    return ratios;
}

// One batch played, in seconds per operation.
double secondsOf(Batch& batch)
{
    batch.prepare();
    const Clock::time_point start = Clock::now();
    const int n = batch.size();
    for (int k = 0; k < n; ++k) batch.play(k);
    const std::chrono::duration<double> took = Clock::now() - start;
    // The division needs a batch of at least one operation.
    return took.count() / n;
}

// Sorts its own copy and needs at least one value; 1, 2, 4, 9 give (2 + 4) / 2 = 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Block {
    double ratio;  // the median of the rounds' ratios
    double took;   // the median time of a round, both cases' operations
};

Block measureBlock(Batch& measured, Batch& against, int rounds)
{
    std::vector<double> ratios, took;
    for (int round = 0; round < rounds; ++round) {
        const bool measuredFirst = round % 2 == 0;
        const double first = secondsOf(measuredFirst ? measured : against);
        const double second = secondsOf(measuredFirst ? against : measured);
        // Undoes the swap, so the ratio is measured over against whichever went first.
        const double m = measuredFirst ? first : second;
        const double a = measuredFirst ? second : first;
        ratios.push_back(m / a);
        took.push_back(m + a);
    }
    return {median(ratios), median(took)};
}

// The median ratio of the third of the blocks that ran fastest.
double leastDisturbed(std::vector<Block> blocks)
{
    std::sort(blocks.begin(), blocks.end(),
              [](const Block& a, const Block& b) { return a.took < b.took; });
    // Of 25 blocks 24 are kept, and the fastest 8 count; the floor of 1 keeps the median from an
    // empty list.
    blocks.resize(std::max<std::size_t>(1, blocks.size() / 3));
    std::vector<double> ratios;
    for (const Block& b : blocks) ratios.push_back(b.ratio);
    return median(ratios);
}

void BM_SideBySide(benchmark::State& st)
{
    struct Measured {
        // Refers into the registry, which must not grow while the benchmark runs.
        const SideBySide& ratio;
        std::unique_ptr<Batch> measured, against;
        std::vector<Block> blocks;
    };
    std::vector<Measured> all;
    for (const SideBySide& r : registry()) all.push_back({r, r.measured(), r.against(), {}});
    int block = 0;
    for (auto _ : st) {
        for (Measured& m : all) {
            const Block b = measureBlock(*m.measured, *m.against, m.ratio.rounds);
            if (block > 0) m.blocks.push_back(b);
        }
        ++block;
    }
    for (const Measured& m : all)
        if (!m.blocks.empty()) st.counters[m.ratio.name] = leastDisturbed(m.blocks);
}
// The fixed count stops the library from choosing its own number of blocks.
BENCHMARK(BM_SideBySide)->Iterations(kBlocks)->Unit(benchmark::kSecond);

}  // namespace

bool registerSideBySide(SideBySide ratio)
{
    registry().push_back(std::move(ratio));
    return true;
}

void playOneAtATime(benchmark::State& st, Batch& batch)
{
    const int n = batch.size();
    batch.prepare();
    int k = 0;
    for (auto _ : st) {
        // Checked before playing, so a batch is set up again only when another iteration needs it:
        // with 64 operations, at the 65th.
        if (k == n) {
            st.PauseTiming();
            batch.prepare();
            k = 0;
            st.ResumeTiming();
        }
        batch.play(k++);
    }
}

}  // namespace corvale::bench
