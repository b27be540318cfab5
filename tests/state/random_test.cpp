/*
 * Checks the path from a uniform number in [0, 1) to a whole number in an inclusive range, and
 * from there to a table entry. It covers the scaling formula, the seeded source built for real
 * draws, and the scripted source that lets other tests fix each draw in advance.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "state/random.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

TEST(RandomInt, FormulaIsIntegerPartOfScaledUniform)
{
    struct Case {
        double u;
        int lo, hi, expected;
    };
    // The result is lo plus the integer part of u times (hi - lo + 1). For 0.25 in -5..5 that is
    // 0.25 * 11 = 2.75, cut to 2, giving -3. The pair 0.0166 and 0.01667 straddles the step at
    // 1/60.
    const Case cases[] = {
        {0.0, 1, 60, 1},    {0.999999999, 1, 60, 60}, {0.5, 1, 60, 31},
        {0.0166, 1, 60, 1}, {0.01667, 1, 60, 2},      {0.25, -5, 5, -3},
        {0.0, 75, 400, 75}, {0.999999, 75, 400, 400}, {0.3, 7, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleUniform(c.u, c.lo, c.hi), c.expected) << c.u << " " << c.lo << " " << c.hi;
}

TEST(RandomInt, LargestUniformBelowOneGivesHiNeverMore)
{
    // The largest double below 1 times a span rounds up to the span in floating point; the
    // draw must still stop at hi.
    const double top = std::nextafter(1.0, 0.0);
    struct Case {
        int lo, hi;
    };
    for (const Case& c : {Case{1, 4}, Case{1000, 2000}, Case{2, 3}, Case{75, 400}, Case{-5, 5},
                          Case{-300, -200}, Case{1, 1000}, Case{7, 7}}) {
        EXPECT_EQ(scaleUniform(top, c.lo, c.hi), c.hi) << c.lo << ".." << c.hi;
        EXPECT_EQ(scaleUniform(0.0, c.lo, c.hi), c.lo) << c.lo << ".." << c.hi;
    }
}

TEST(RandomInt, SeededDrawsCoverTheRangeAndStayInIt)
{
    SeededRandom rng(12345);
    // With 20000 draws each of the 60 values is expected about 333 times, and the fixed seed makes
    // the outcome repeatable.
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = rng.randomInt(1, 60);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 60);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 60u);
}

TEST(RandomInt, SameSeedGivesSameSequence)
{
    SeededRandom a(99), b(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.randomInt(1, 1000), b.randomInt(1, 1000));
}

TEST(ScriptedRandom, RefusesAnUnexpectedRange)
{
    test::ScriptedRandom rng{{1, 6, 3}};
    EXPECT_THROW(rng.randomInt(1, 7), std::logic_error);
    // An empty script has no answer left, so even a valid range is refused.
    test::ScriptedRandom empty;
    EXPECT_THROW(empty.randomInt(1, 2), std::logic_error);
}

TEST(DrawEntry, RollsOneToTheTableSizeAndTakesThatEntry)
{
    const std::array<std::string_view, 3> table = {"first", "second", "third"};
    // The scripted range 1..3 also proves that drawEntry asks for the table's size. Roll 1 takes
    // index 0 and roll 3 takes index 2.
    test::ScriptedRandom rng{{1, 3, 1}, {1, 3, 3}};
    EXPECT_EQ(drawEntry(rng, table), "first");
    EXPECT_EQ(drawEntry(rng, table), "third");
}

}  // namespace
}  // namespace corvale
