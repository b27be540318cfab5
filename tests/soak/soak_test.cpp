#include "soak/soak.h"

#include <gtest/gtest.h>

#include "support/fixture_lists.h"

namespace corvale::test {
namespace {

// A few whole games of every season length, a random player clicking through the screens'
// rules; the long run is corvale_soak (CTest label "soak").
TEST(Soak, AFewWholeGamesKeepEveryInvariant)
{
    const TextLists lists = fixtureLists();
    int seasons = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const SoakRun run = soakGame(seed, 3, lists);
        for (const std::string& line : run.faults.lines)
            ADD_FAILURE() << "soak seed " << seed << ": " << line;
        seasons += run.seasons;
    }
    EXPECT_EQ(seasons, 18);
}

// The invariants catch what they are there for.
TEST(Soak, TheChecksSeeABrokenState)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(4);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    SoakFaults clean;
    checkInvariants(s, "new game", clean);
    EXPECT_TRUE(clean.empty()) << clean.lines.front();

    struct Case {
        const char* what;
        void (*breakIt)(GameState&);
    };
    const Case cases[] = {
        {"primary out of range", [](GameState& g) { g.ludus.primarySlot = 4; }},
        {"gold not a number", [](GameState& g) { g.ludus.gold = std::nan(""); }},
        {"a quote in a name", [](GameState& g) { g.roster[1].name = "Gaius \"Red\""; }},
        {"a line feed in the news", [](GameState& g) { g.dayLog.headline = "a\nb"; }},
        {"season kills above wins", [](GameState& g) { g.league[2].seasonKills = 99; }},
        {"a gap in the Tome", [](GameState& g) { g.tome[HallSlots] = {"Late Champion", 1, 0, 0, 1}; }},
        {"eight league warriors", [](GameState& g) { g.league[9].name.clear(); }},
    };
    for (const Case& c : cases) {
        GameState broken = s;
        c.breakIt(broken);
        SoakFaults faults;
        checkInvariants(broken, c.what, faults);
        EXPECT_FALSE(faults.empty()) << c.what;
    }
}

}  // namespace
}  // namespace corvale::test
