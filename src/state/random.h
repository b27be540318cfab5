#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace corvale {

// Every random draw of the game goes through one RandomSource, seeded once per run.
// A draw has the form Int(u * (hi - lo + 1)) + lo with u uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from lo to hi inclusive.
    virtual int randomInt(int lo, int hi) = 0;
};

// The game's generator: a Mersenne twister seeded once, from the clock or from a fixed seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static std::uint64_t clockSeed();

    int randomInt(int lo, int hi) override;
    // The uniform real in [0, 1) behind each draw.
    double nextUniform();

private:
    std::mt19937_64 engine_;
};

// Int(u * (hi - lo + 1)) + lo, the one formula of every draw.
int scaleUniform(double u, int lo, int hi);

// One entry of a fixed table, drawn by a roll from 1 to the table's size: roll k gives
// table[k - 1].
template <typename Table>
const auto& drawEntry(RandomSource& rng, const Table& table)
{
    const int k = rng.randomInt(1, static_cast<int>(std::size(table)));
    return table[static_cast<std::size_t>(k - 1)];
}

}  // namespace corvale
