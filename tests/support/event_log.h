#pragma once

// One log of what a rule does, in the order it does it: every draw with its range and value,
// and every line, pop-up, wait and sound its host and services are asked for. An order test
// writes the log it expects, step by step, with the value each draw is to answer, runs the
// rule on a source that answers those draws and logs them, and compares the two logs.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/random.h"
#include "support/scripted_random.h"

namespace corvale::test {

using EventLog = std::vector<std::string>;

inline std::string drawEntry(int lo, int hi, int value)
{
    return "draw " + std::to_string(lo) + ".." + std::to_string(hi) + " = " + std::to_string(value);
}

// Answers each draw from the source it wraps and writes the draw into the log.
class RecordingRandom final : public RandomSource {
public:
    RecordingRandom(RandomSource& answers, EventLog& log) : answers_(answers), log_(log) {}

    int randomInt(int lo, int hi) override
    {
        const int value = answers_.randomInt(lo, hi);
        log_.push_back(drawEntry(lo, hi, value));
        return value;
    }

private:
    RandomSource& answers_;
    EventLog& log_;
};

// The log a test expects, written in the order of the steps, and the answers of its draws.
class ExpectedLog {
public:
    ExpectedLog& event(std::string line)
    {
        lines_.push_back(std::move(line));
        return *this;
    }
    ExpectedLog& draw(int lo, int hi, int value)
    {
        lines_.push_back(drawEntry(lo, hi, value));
        draws_.push_back({lo, hi, value});
        return *this;
    }

    const EventLog& lines() const { return lines_; }
    // The draws alone, in order; each must be asked with its own range.
    ScriptedRandom answers() const
    {
        ScriptedRandom rng;
        for (const ScriptedRandom::Draw& d : draws_) rng.expect(d.lo, d.hi, d.value);
        return rng;
    }

private:
    EventLog lines_;
    std::vector<ScriptedRandom::Draw> draws_;
};

// A log as one text of a line per entry: comparing two of them, a test shows the lines that
// differ rather than the start of two long lists.
inline std::string joined(const EventLog& log)
{
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
}

// Runs a rule whose draws a ScriptedRandom answers. A draw out of order stops the rule there,
// and the log ends with where and why, so the comparison shows the first step out of place.
inline void runLogged(EventLog& log, const std::function<void()>& rule)
{
    try {
        rule();
    } catch (const std::logic_error& stop) {
        log.push_back(std::string("stopped: ") + stop.what());
    }
}

}  // namespace corvale::test
