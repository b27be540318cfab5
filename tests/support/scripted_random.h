#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "state/random.h"

namespace corvale::test {

// A random source for tests: each draw must match the next scripted (lo, hi) range, and
// returns the scripted value. An unexpected range, a value outside its range or a draw past
// the end of the script throws, so a test fails at the first draw that differs.
class ScriptedRandom final : public RandomSource {
public:
    struct Draw {
        int lo;
        int hi;
        int value;
    };

    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<Draw> draws) : draws_(draws) {}

    void expect(int lo, int hi, int value) { draws_.push_back({lo, hi, value}); }
    bool exhausted() const { return draws_.empty(); }
    std::size_t remaining() const { return draws_.size(); }

    int randomInt(int lo, int hi) override
    {
        if (draws_.empty())
            throw std::logic_error("unscripted draw randomInt(" + std::to_string(lo) + ", " +
                                   std::to_string(hi) + ")");
        const Draw d = draws_.front();
        draws_.pop_front();
        if (d.lo != lo || d.hi != hi)
            throw std::logic_error("draw randomInt(" + std::to_string(lo) + ", " +
                                   std::to_string(hi) + ") where the script expects (" +
                                   std::to_string(d.lo) + ", " + std::to_string(d.hi) + ")");
        if (d.value < lo || d.value > hi)
            throw std::logic_error("scripted value " + std::to_string(d.value) +
                                   " outside its range");
        return d.value;
    }

private:
    std::deque<Draw> draws_;
};

// A source that answers every draw with the same position in its range (0 = lo, 1 = hi).
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(bool high) : high_(high) {}
    int randomInt(int lo, int hi) override { return high_ ? hi : lo; }

private:
    bool high_;
};

}  // namespace corvale::test
