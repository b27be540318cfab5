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
    const double span = static_cast<double>(hi) - static_cast<double>(lo) + 1.0;
    return static_cast<int>(std::floor(u * span + static_cast<double>(lo)));
}

}  // namespace corvale
