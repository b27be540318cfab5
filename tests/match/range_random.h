#pragma once

// A random source for whole-match tests: every range answers its own script of values in
// order, and the top of the range once its script is used up, so a match runs with no effect
// but the ones a test asks for. Every draw is recorded.

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "state/random.h"

namespace corvale::test {

class RangeRandom final : public RandomSource {
public:
    std::vector<std::string> draws;  // "1-400=12"

    RangeRandom& script(int lo, int hi, std::initializer_list<int> values)
    {
        for (int v : values) {
            if (v < lo || v > hi) throw std::logic_error("scripted value outside its range");
            scripts_[{lo, hi}].push_back(v);
        }
        return *this;
    }
    // The answer of a range once its script is used up (the top of the range unless set).
    RangeRandom& fallback(int lo, int hi, int value)
    {
        fallbacks_[{lo, hi}] = value;
        return *this;
    }
    // Draws of this range still scripted.
    std::size_t pending(int lo, int hi) const
    {
        auto it = scripts_.find({lo, hi});
        return it == scripts_.end() ? 0 : it->second.size();
    }
    int count(int lo, int hi) const
    {
        const std::string key = std::to_string(lo) + "-" + std::to_string(hi) + "=";
        int n = 0;
        for (const auto& d : draws) n += d.rfind(key, 0) == 0;
        return n;
    }

    int randomInt(int lo, int hi) override
    {
        int v = hi;
        if (auto f = fallbacks_.find({lo, hi}); f != fallbacks_.end()) v = f->second;
        auto it = scripts_.find({lo, hi});
        if (it != scripts_.end() && !it->second.empty()) {
            v = it->second.front();
            it->second.pop_front();
        }
        draws.push_back(std::to_string(lo) + "-" + std::to_string(hi) + "=" + std::to_string(v));
        return v;
    }

private:
    std::map<std::pair<int, int>, std::deque<int>> scripts_;
    std::map<std::pair<int, int>, int> fallbacks_;
};

}  // namespace corvale::test
