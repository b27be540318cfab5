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
    checkInvariants(s, "new game", clean, true);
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
        {"a gap in the Tome",
         [](GameState& g) {
             g.tome[HallSlots] = {"Late Champion", 1, 0, 0, 1};
         }},
        {"eight league warriors", [](GameState& g) { g.league[9].name.clear(); }},
        {"no portrait", [](GameState& g) { g.league[3].portrait = 0; }},
        {"a training plan past intensive", [](GameState& g) { g.roster[1].trainingSpeed = 3; }},
        {"a championship seed past the league", [](GameState& g) { g.championship.seed2 = 11; }},
        {"one warrior in two of the day's matches",
         [](GameState& g) { g.rivalMatches[2].sideA = g.rivalMatches[1].sideB; }},
        {"two champions of one season",
         [](GameState& g) {
             g.tome[1] = {"First Champion", 3, 1, 0, 1};
             g.tome[2] = {"Second Champion", 4, 0, 1, 1};
         }},
    };
    for (const Case& c : cases) {
        GameState broken = s;
        c.breakIt(broken);
        SoakFaults faults;
        checkInvariants(broken, c.what, faults, true);
        EXPECT_FALSE(faults.empty()) << c.what;
    }
}

// From one step to the next: the halls never shrink, a warrior keeps his career, and the
// Memorial keeps the career of a warrior who died.
TEST(Soak, TheStepChecksSeeALostRecord)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(4);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    s.roster[1].careerWins = 6;
    s.roster[1].careerLosses = 2;
    s.roster[1].careerKills = 1;
    s.memorial[1] = {"Old Fallen", 1, 1, 0, "Killed in Battle"};
    const std::string name = s.roster[1].name;

    struct Case {
        const char* what;
        bool fault;
        void (*step)(GameState&, const std::string&);
    };
    const Case cases[] = {
        {"a win more", false, [](GameState& g, const std::string&) { ++g.roster[1].careerWins; }},
        {"a win less", true, [](GameState& g, const std::string&) { --g.roster[1].careerWins; }},
        {"the Memorial emptied", true,
         [](GameState& g, const std::string&) { g.memorial[1] = {}; }},
        {"killed, in the Memorial with the fatal loss", false,
         [](GameState& g, const std::string& n) {
             g.memorial[2] = {n, 6, 3, 1, "Killed in Battle"};
             g.roster[1] = {};
         }},
        {"killed, in the Memorial with his career cleared", true,
         [](GameState& g, const std::string& n) {
             g.memorial[2] = {n, 0, 0, 0, "Killed in Battle"};
             g.roster[1] = {};
         }},
    };
    for (const Case& c : cases) {
        SoakFaults faults;
        CheckedPlayer player(1, faults);
        player.afterStep(s, "before");
        ASSERT_TRUE(faults.empty()) << faults.lines.front();
        GameState next = s;
        c.step(next, name);
        player.afterStep(next, "after");
        bool stepFault = false;
        for (const std::string& line : faults.lines)
            stepFault = stepFault || line.find("record") != std::string::npos ||
                        line.find("Memorial") != std::string::npos;
        EXPECT_EQ(stepFault, c.fault) << c.what;
    }
}

}  // namespace
}  // namespace corvale::test
