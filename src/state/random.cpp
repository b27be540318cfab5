#include "state/random.h"

#include <chrono>
#include <cmath>

namespace corvale {

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

std::uint64_t SeededRandom::clockSeed()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double SeededRandom::nextUniform()
{
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

int SeededRandom::randomInt(int lo, int hi)
{
    return scaleUniform(nextUniform(), lo, hi);
}

int scaleUniform(double u, int lo, int hi)
{
    // The offset is worked out on its own and kept below the span: u * span can round up to
    // the span itself for the largest u below 1, and adding lo before the floor would round
    // up further still.
    const long long span = static_cast<long long>(hi) - static_cast<long long>(lo) + 1;
    if (span <= 1) return lo;
    long long k = static_cast<long long>(std::floor(u * static_cast<double>(span)));
    if (k < 0) k = 0;
    if (k > span - 1) k = span - 1;
    return static_cast<int>(lo + k);
}

}  // namespace corvale
