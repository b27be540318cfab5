/*
 * Checks the end-of-season contract step: the view, the release of a warrior and the close. The
 * view says which rows offer negotiation or release, and a release must refuse where the row
 * offers none. The close has two parts: planContractClose reads the state and returns the next
 * screen and the unpaid warriors, and applyContractClose then takes that plan and changes gold,
 * roster and season. The plan must be made first, from the same state. Draws are scripted for
 * releases and merely seeded for the close.
 */
#include "personnel/contract_phase.h"

#include <gtest/gtest.h>

#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale::test {
namespace {

// Career wins, weapon and energy get values a vacated slot does not have (7, Mace and 40 against
// 0, none and 100), so a slot that loses its name but is not fully cleared is caught. An empty
// name gives a nameless slot that still carries these values.
RosterWarrior warrior(const std::string& name, int seasons, int salary, int settled = 0)
{
    RosterWarrior w;
    w.name = name;
    w.contractSeasons = seasons;
    w.salary = salary;
    w.contractSettled = settled;
    w.injury = "Healthy";
    w.careerWins = 7;
    w.weaponName = "Mace";
    w.energy = 40;
    return w;
}

struct ContractPhase : ::testing::Test {
    GameState state;
    SeededRandom rng{77};
    TextLists lists = fixtureLists();
    void SetUp() override
    {
        state.calendar.season = 4;
        state.manager.loyalty = 10;
    }
};

TEST_F(ContractPhase, RowsShowTheFourStates)
{
    state.ludus.gold = 500;
    state.roster[1] = warrior("Running Man", 2, 250);  // payout 500 = the gold
    state.roster[1].seasonWins = 12;
    state.roster[1].seasonLosses = 3;
    state.roster[1].seasonKills = 1;
    state.roster[1].age = 24;
    state.roster[1].strength = 55;
    state.roster[1].intangibles = 40;
    state.roster[2] = warrior("Expired Man", 0, 300);
    state.roster[2].injury = "Broken Rib";
    state.roster[2].injuryPercent = 12;
    state.roster[3] = warrior("Settled Man", 3, 200, 1);
    ContractPhaseView v = contractPhaseView(state);
    EXPECT_EQ(v.gold, "500");
    const ContractRow& r1 = v.rows[0];
    EXPECT_EQ(r1.record, "Running Man  12-3-1");
    EXPECT_EQ(r1.contract, "2 Seasons (250)");
    EXPECT_EQ(r1.health, "Healthy");
    EXPECT_EQ(r1.age, "24");
    EXPECT_EQ(r1.stats[0], "55");
    EXPECT_EQ(r1.stats[4], "40");
    // Two seasons still run, so there is nothing to negotiate, though the contract is not marked
    // as settled.
    EXPECT_FALSE(r1.negotiate);
    EXPECT_TRUE(r1.release);
    EXPECT_EQ(v.rows[1].contract, "Contract Expired");
    EXPECT_EQ(v.rows[1].health, "Broken Rib 12%");
    EXPECT_TRUE(v.rows[1].negotiate);
    EXPECT_TRUE(v.rows[1].release);
    EXPECT_TRUE(v.rows[2].shown);
    EXPECT_FALSE(v.rows[2].negotiate);
    EXPECT_FALSE(v.rows[2].release);

    // The payout is 2 x 250 = 500, so one gold less withdraws the release.
    state.ludus.gold = 499;
    EXPECT_FALSE(contractPhaseView(state).rows[0].release);
    state.roster[1].contractSeasons = 1;
    EXPECT_EQ(contractPhaseView(state).rows[0].contract, "1 Seasons (250)");
    state.roster[1].name.clear();
    EXPECT_FALSE(contractPhaseView(state).rows[0].shown);
    EXPECT_FALSE(contractPhaseView(state).rows[0].release);
    // Negative gold: even a free release is not offered.
    state.ludus.gold = -1;
    EXPECT_FALSE(contractPhaseView(state).rows[1].release);
}

TEST_F(ContractPhase, ReleasePaysTheRestOfTheContract)
{
    struct Case {
        int seasons;
        double gold;
        double goldAfter;
    };
    // The payout is the seasons left times the salary: 2 x 300 = 600 leaves 400 of 1000 and 0 of
    // 600, while an expired contract costs nothing and leaves the 50.
    for (const Case c : {Case{2, 1000, 400}, Case{2, 600, 0}, Case{0, 50, 50}}) {
        SCOPED_TRACE(c.gold);
        state.roster[1] = warrior("Gaius Varro", c.seasons, 300);
        state.ludus.gold = c.gold;
        // The pass before took Loyalty to 9; it must be back at 10 for the second roll of 11 to be
        // one above it.
        state.manager.loyalty = 10;
        ScriptedRandom script{{1, 100, 39}, {1, 50, 11}};  // a point of Loyalty goes
        ASSERT_TRUE(releaseAtSeasonEnd(state, script, 1));
        EXPECT_TRUE(script.exhausted());
        EXPECT_EQ(state.ludus.gold, c.goldAfter);
        EXPECT_EQ(state.manager.loyalty, 9);
        EXPECT_TRUE(state.roster[1].isEmpty());
        EXPECT_EQ(state.roster[1].careerWins, 0);
    }
}

TEST_F(ContractPhase, ReleaseLoyaltyHasNoFloor)
{
    state.roster[1] = warrior("Gaius Varro", 0, 300);
    state.manager.loyalty = 0;
    // Here too the second roll is one above the current Loyalty, 1 against 0, and the point goes
    // although the value turns negative.
    ScriptedRandom script{{1, 100, 1}, {1, 50, 1}};
    releaseAtSeasonEnd(state, script, 1);
    EXPECT_EQ(state.manager.loyalty, -1);
    // A roll of 40 or more spares the Loyalty without a second draw.
    state.roster[1] = warrior("Gaius Varro", 0, 300);
    ScriptedRandom spared{{1, 100, 40}};
    releaseAtSeasonEnd(state, spared, 1);
    EXPECT_EQ(state.manager.loyalty, -1);
}

TEST_F(ContractPhase, NoReleaseWhereTheRowOffersNone)
{
    state.ludus.gold = 100;
    state.roster[1] = warrior("Dear Man", 2, 300);
    state.roster[2] = warrior("Settled Man", 0, 300, 1);
    const GameState before = state;
    ScriptedRandom none;
    // Slot 1 would cost 2 x 300 = 600 against 100 gold, slot 2 is settled, slot 3 is empty, and 0
    // and 4 lie outside the roster.
    for (int slot : {0, 1, 2, 3, 4}) EXPECT_FALSE(releaseAtSeasonEnd(state, none, slot));
    EXPECT_EQ(state, before);
    state.ludus.gold = -5;
    state.roster[2].contractSettled = 0;
    EXPECT_FALSE(releaseAtSeasonEnd(state, none, 2));
}

// The close of the phase, by slot fixtures.
TEST_F(ContractPhase, CloseSettlesSlotsInOrder)
{
    struct Case {
        const char* what;
        std::array<RosterWarrior, 3> slots;
        double gold;
        double goldAfter;
        std::array<bool, 3> stays;
        std::vector<std::string> unpaid;
        const char* target;
    };
    const RosterWarrior empty;
    // Slots are settled from 1 to 3 against the gold still left. A settled contract with seasons
    // left costs nothing, a warrior without seasons goes, and any other named one is paid or
    // leaves unpaid. In the first case 400 - 300 = 100 keeps A, B's 300 is then too much, and C
    // stays uncharged. The draft follows when a slot is empty and at least 100 gold remains;
    // otherwise the new season starts.
    const std::vector<Case> cases = {
        {"both running, gold for one",
         {warrior("A", 2, 300), warrior("B", 2, 300), warrior("C", 1, 50, 1)},
         400,
         100,
         {true, false, true},
         {"B"},
         DraftScreen},
        {"salary equal to the gold, then under 100",
         {warrior("A", 2, 300), empty, warrior("C", 3, 10, 1)},
         300,
         0,
         {true, false, true},
         {},
         NewSeasonScreen},
        {"renewed stays unpaid even when dear",
         {warrior("A", 3, 900, 1), warrior("B", 1, 100), warrior("C", 2, 100)},
         250,
         50,
         {true, true, true},
         {},
         NewSeasonScreen},
        {"declined and expired leave whatever the gold",
         {warrior("A", 0, 100, 1), warrior("B", 0, 100), warrior("C", 1, 100)},
         10000,
         9900,
         {false, false, true},
         {},
         DraftScreen},
        {"released slot not charged",
         {warrior("", 3, 500), warrior("B", 1, 100), warrior("C", 1, 100)},
         300,
         100,
         {false, true, true},
         {},
         DraftScreen},
        {"full roster goes on to the new season however rich",
         {warrior("A", 2, 300), warrior("B", 1, 100, 1), warrior("C", 3, 200)},
         10000,
         9500,
         {true, true, true},
         {},
         NewSeasonScreen},
        {"two paid, the third not: exactly 100 left holds the draft",
         {warrior("A", 1, 100), warrior("B", 2, 100), warrior("C", 1, 500)},
         300,
         100,
         {true, true, false},
         {"C"},
         DraftScreen},
        {"unaffordable both",
         {warrior("A", 1, 500), warrior("B", 1, 600), warrior("C", 1, 100)},
         150,
         50,
         {false, false, true},
         {"A", "B"},
         NewSeasonScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = state;
        for (int k = 1; k <= 3; ++k) s.roster[k] = c.slots[static_cast<std::size_t>(k - 1)];
        s.headToHead[3][9].wins = 4;
        s.ludus.gold = c.gold;
        const GameState before = s;
        const ContractClosePlan plan = planContractClose(s);
        EXPECT_EQ(s, before);  // planning changes nothing
        EXPECT_EQ(plan.target, c.target);
        std::vector<std::string> unpaid;
        for (const UnpaidWarrior& u : plan.unpaid) unpaid.push_back(u.name);
        EXPECT_EQ(unpaid, c.unpaid);
        applyContractClose(s, rng, lists, plan);
        EXPECT_EQ(s.ludus.gold, c.goldAfter);
        for (int k = 1; k <= 3; ++k) {
            const bool stays = c.stays[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(!s.roster[k].isEmpty(), stays) << "slot " << k;
            if (!stays) {
                // This holds for slots that began nameless too: the released one starts with
                // energy 40 and a Mace, so the close must clear it as well.
                EXPECT_EQ(s.roster[k].energy, 100);
                EXPECT_EQ(s.roster[k].weaponName, "");
                EXPECT_EQ(s.roster[k].careerWins, 0);
            }
        }
        if (!c.stays[2]) EXPECT_EQ(s.headToHead[3][9].wins, 0);
        // The std::string makes == compare the text and not the addresses of two character arrays.
        const bool draft = std::string(c.target) == DraftScreen;
        // Going to the draft leaves the season at 4 and generates recruits; going to the new
        // season raises it to 5 and leaves the recruit entries empty.
        EXPECT_EQ(s.calendar.season, draft ? 4 : 5);
        EXPECT_EQ(s.draftRecruits[1].isEmpty(), !draft);
    }
}

TEST_F(ContractPhase, ExactlyHundredGoldAndAnEmptySlotHoldTheDraft)
{
    state.roster[1] = warrior("A", 2, 100);
    state.ludus.gold = 200;
    EXPECT_EQ(planContractClose(state).target, DraftScreen);
    // 200 - 100 leaves exactly 100, while 199.5 - 100 leaves 99.5, which must not be rounded up to
    // reach the limit.
    state.ludus.gold = 199.5;
    EXPECT_EQ(planContractClose(state).target, NewSeasonScreen);
}

TEST_F(ContractPhase, UnpaidMessageNamesEachWarrior)
{
    // No unpaid warriors gives an empty text; several are joined by a line break with none after
    // the last, and 1250 gets no thousands separator.
    EXPECT_EQ(unpaidMessage({}), "");
    EXPECT_EQ(unpaidMessage({{"Gaius Varro", 300}, {"Marcus Tullo", 1250}}),
              "Gaius Varro could not be paid next season's salary of 300 Gold and has left the "
              "school.\nMarcus Tullo could not be paid next season's salary of 1250 Gold and has "
              "left the school.");
}

}  // namespace
}  // namespace corvale::test
