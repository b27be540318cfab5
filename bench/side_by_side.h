#pragma once

// Cases measured in batches, and ratios of two cases measured side by side.
//
// A batch is a fixed set of operations (the game's match from 64 starts, two seasons from two
// new worlds, a save and load) that is set up again, untimed, before it is played. A case runs one
// operation per iteration of Google Benchmark's loop (playOneAtATime).
//
// A ratio's two cases run side by side: a round is a batch of each, in turn (which goes first
// alternates), each timed on the monotonic clock, so that whatever the machine does meanwhile
// (other processes, the clock speed, the caches) falls on both alike; a block is a run of
// rounds, and its ratio the median of its rounds' ratios, each batch's time taken per
// operation. BM_SideBySide measures every registered ratio block by block, one block of each in
// turn, for some seconds, so that each ratio's blocks are spread over that time; a ratio is
// read from its least disturbed blocks, the third of them whose cases ran fastest, as the
// median of their ratios. A spell in which the whole machine runs slow (which slows a case
// that waits on memory more than one that computes) then passes the ratio by.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace corvale::bench {

class Batch {
public:
    virtual ~Batch() = default;
    // How many operations a batch holds.
    virtual int size() const = 0;
    // Puts back what the batch's operations start from; not timed.
    virtual void prepare() = 0;
    // Operation k (0 to size() - 1) of a prepared batch.
    virtual void play(int k) = 0;
};

// One operation per iteration: operation k of the batch, the batch prepared with the timer
// paused whenever it has been played through.
void playOneAtATime(benchmark::State& st, Batch& batch);

// A ratio measured side by side: `measured` over `against`, each made once for the whole
// measurement, `rounds` rounds to a block. BM_SideBySide reports it as the counter `name`.
struct SideBySide {
    const char* name;
    std::function<std::unique_ptr<Batch>()> measured, against;
    int rounds;
};

// Adds a ratio to those BM_SideBySide measures; returns true, for a static initialiser.
bool registerSideBySide(SideBySide ratio);

}  // namespace corvale::bench
