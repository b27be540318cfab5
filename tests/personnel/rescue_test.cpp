// A roster nobody can field: the roster's release of an away warrior when every slot is
// taken, the pool's rescue agent (drawn when the pool is empty), and the season going on.

#include <gtest/gtest.h>

#include "match/attacks/attack_routines.h"
#include "newgame/traits.h"
#include "personnel/newcomers.h"
#include "roster/roster_display.h"
#include "roster/roster_rules.h"
#include "roster/roster_slots.h"
#include "state/tables.h"
#include "support/fixture_game.h"
#include "support/fixture_lists.h"
#include "support/headless_game.h"
#include "support/scripted_random.h"

namespace corvale::test {
namespace {

constexpr RowButtons ReleaseOnly{false, false, false, true, false};

// The state a played game reached (season 5, day 6): the roster offers the release of the
// warrior whose contract ends this season, the rescue agent comes in, and the season plays on
// to its championship.
TEST(Rescue, FromAFullRosterOfAwayWarriorsTheSeasonPlaysOn)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(5);
    std::string error;
    ASSERT_TRUE(loadFixtureGame(s, rng, lists, NobodyCanFightGame, &error)) << error;
    ASSERT_EQ(firstEmptyRosterSlot(s), 0);
    ASSERT_FALSE(someoneCanFight(s));
    ASSERT_EQ(s.calendar.day, 6);
    ASSERT_FALSE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(rescueAgent(s), 0);  // no slot for him yet

    // One season left goes for nothing; the others' payouts (546, 316) are above the gold.
    EXPECT_EQ(rowButtons(s, 1), ReleaseOnly);
    EXPECT_EQ(rowButtons(s, 2), RowButtons{});
    EXPECT_EQ(rowButtons(s, 3), RowButtons{});
    const double gold = s.ludus.gold;
    EXPECT_EQ(releaseWarrior(s, rng, 1).payout, 0);
    EXPECT_EQ(s.ludus.gold, gold);
    EXPECT_EQ(rowButtons(s, 2), RowButtons{});  // one release is the way on, no more

    const int agent = rescueAgent(s);
    ASSERT_NE(agent, 0);
    EXPECT_EQ(signFreeAgent(s, agent), 1);
    ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(s.calendar.day, 7);

    SteadyPlayer player;
    const SeasonPlayed rest = playRegularSeason(s, rng, lists, attacks::arenaAttacks(), player);
    EXPECT_FALSE(rest.championshipScreen.empty());
    EXPECT_EQ(s.calendar.day, s.calendar.seasonEndDay);
}

// Every slot taken by a warrior away: the release of each one whose payout the gold covers,
// else of the cheapest one alone; nothing while somebody can fight or a slot is free.
TEST(Rescue, TheRosterReleasesAnAwayWarriorOnlyWhenThatIsTheWayOn)
{
    struct Case {
        const char* what;
        std::array<int, 3> seasons;  // contract seasons left; 0 = an empty slot
        std::array<int, 3> daysAway;
        double gold;
        std::array<bool, 3> offered;
    };
    const Case cases[] = {
        {"the gold covers two", {2, 3, 4}, {1, 2, 3}, 200, {true, true, false}},
        {"a last season goes free", {1, 5, 5}, {1, 2, 3}, 0, {true, false, false}},
        {"the gold covers none: the cheapest", {3, 2, 4}, {1, 2, 3}, 50, {false, true, false}},
        {"a tie: the lowest slot", {2, 3, 2}, {1, 2, 3}, 50, {true, false, false}},
        {"in debt", {2, 2, 3}, {1, 2, 3}, -40, {true, false, false}},
        {"somebody can fight", {2, 3, 4}, {1, 0, 3}, 5000, {false, false, false}},
        {"a slot is free", {2, 0, 4}, {1, 0, 3}, 5000, {false, false, false}},
        // Slot 3 is barred for the day (below): the away ones may go, he keeps his own button.
        {"the one at home barred", {2, 3, 4}, {1, 2, 0}, 200, {true, true, false}},
        {"the one at home barred, none covered", {3, 2, 1}, {1, 2, 0}, 50, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        for (int k = 1; k <= RosterSlots; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            RosterWarrior& w = s.roster[k];
            w.name = c.seasons[i] ? "Away " + std::to_string(k) : "";
            w.contractSeasons = c.seasons[i];
            w.salary = 100;
            w.daysAway = c.daysAway[i];
        }
        s.ludus.gold = c.gold;
        if (std::string(c.what).find("barred") != std::string::npos) s.ludus.barredSlot = 3;
        for (int k = 1; k <= RosterSlots; ++k) {
            const bool offered = c.offered[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(rescueReleaseOffered(s, k), offered) << k;
            if (s.roster[k].isAway()) EXPECT_EQ(rowButtons(s, k).release, offered) << k;
        }
    }
}

// A warrior barred for the day by Illegal Tactics cannot fight it: alone, he brings the pool's
// rescue agent in, who may fight at once; the bar does not fall on whoever takes his slot.
TEST(Rescue, ABarredWarriorAloneBringsTheRescueAndHisBarStaysHis)
{
    const TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng(3);
    startNewGame(s, rng, lists, SeasonEndDayQuick);
    emptyRosterSlot(s, 2);
    emptyRosterSlot(s, 3);
    s.ludus.barredSlot = 1;
    s.ludus.primarySlot = 0;
    EXPECT_EQ(firstAvailableRosterSlot(s), 0);
    const int agent = rescueAgent(s);
    ASSERT_NE(agent, 0);
    EXPECT_EQ(signFreeAgent(s, agent), 2);
    EXPECT_TRUE(rowButtons(s, 2).primary);
    EXPECT_FALSE(rowButtons(s, 1).primary);
    EXPECT_EQ(firstAvailableRosterSlot(s), 2);
    ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(s.ludus.barredSlot, 0);  // his barred day is over

    // Let go while barred, his bar goes with him.
    GameState gone;
    gone.roster[1].name = "Barred";
    gone.ludus.barredSlot = 1;
    ScriptedRandom keep{{1, 100, 100}};
    releaseWarrior(gone, keep, 1);
    gone.freeAgents[1].name = "Titus Arvo";
    gone.freeAgents[1].signingFee = 300;
    ASSERT_EQ(signFreeAgent(gone, 1), 1);
    EXPECT_TRUE(rowButtons(gone, 1).primary);
    EXPECT_TRUE(someoneCanFight(gone));
}

// The cheapest release paid in full when the gold covers none: the debt stands until the day
// end, and the rescue agent comes in for nothing.
TEST(Rescue, AReleaseBeyondTheGoldLeavesADebtAndTheRescueFree)
{
    GameState s;
    for (int k = 1; k <= RosterSlots; ++k) {
        s.roster[k].name = "Away " + std::to_string(k);
        s.roster[k].contractSeasons = 3;
        s.roster[k].salary = 200;
        s.roster[k].questKind = "major";
    }
    s.freeAgents[2].name = "Titus Arvo";
    s.freeAgents[2].signingFee = 300;
    s.ludus.gold = 150;
    ScriptedRandom rng{{1, 100, 100}};  // the release keeps the Loyalty
    ASSERT_TRUE(rescueReleaseOffered(s, 1));
    releaseWarrior(s, rng, 1);
    EXPECT_EQ(s.ludus.gold, -250);
    EXPECT_EQ(rescueAgent(s), 2);
    EXPECT_EQ(signingPrice(s, 2), 0);
    EXPECT_EQ(signFreeAgent(s, 2), 1);
    EXPECT_EQ(s.ludus.gold, -250);
}

// With every agent signed, the rescue draws one as a new game draws them: his portrait, then
// the name, age, attributes, potential, record and fee, his body and looks, his trait.
TEST(Rescue, AnEmptyPoolDrawsOneAgent)
{
    const TextLists lists = fixtureLists();
    GameState s;
    s.roster[2].name = "Away";
    s.roster[2].daysAway = 3;
    s.ludus.gold = 100;
    ScriptedRandom rng;
    rng.expect(1, 90, 41);   // portrait
    rng.expect(1, 207, 5);   // first name
    rng.expect(1, 223, 9);   // surname
    rng.expect(22, 42, 30);  // age
    for (int stat = 0; stat < 5; ++stat) rng.expect(30, 80, 50 + stat);
    rng.expect(20, 65, 40);                                        // potential
    rng.expect(3, 10, 6);                                          // wins
    rng.expect(1, 3, 2);                                           // the veteran's more
    rng.expect(2, 7, 4);                                           // losses
    rng.expect(1, 3, 1);                                           // and more
    rng.expect(0, 39, 30);                                         // kills: 1 + 30 / 25
    for (int test = 0; test < 6; ++test) rng.expect(1, 100, 100);  // the fee stays 250
    rng.expect(1, 260, 100);                                       // 5 feet
    rng.expect(90, 210, 160);
    rng.expect(1, 11, 7);
    rng.expect(1, 5, 2);   // hair
    rng.expect(1, 5, 3);   // eyes
    rng.expect(1, 60, 1);  // trait
    EXPECT_EQ(drawRescueAgent(s, rng, lists), 1);
    EXPECT_TRUE(rng.exhausted());
    const FreeAgent& a = s.freeAgents[1];
    EXPECT_EQ(a.name, "First5 Sur9");
    EXPECT_EQ(a.portrait, 41);
    EXPECT_EQ(a.age, 30);
    EXPECT_EQ(a.intangibles, 54);
    EXPECT_EQ(a.careerWins, 8);
    EXPECT_EQ(a.careerLosses, 5);
    EXPECT_EQ(a.careerKills, 2);
    EXPECT_EQ(a.signingFee, 250);
    EXPECT_EQ(a.heightFeet, 5);
    EXPECT_EQ(a.trait, TraitList[0]);
    EXPECT_EQ(signingPrice(s, 1), 100);
    EXPECT_EQ(signFreeAgent(s, 1), 1);
    EXPECT_EQ(s.roster[1].name, "First5 Sur9");
    EXPECT_EQ(s.roster[1].portrait, 41);

    // No rescue due now: nothing is drawn.
    EXPECT_EQ(drawRescueAgent(s, rng, lists), 0);
}

// The pool's own agents come first, and nothing is drawn while somebody can fight or the
// roster is full.
TEST(Rescue, NoDrawWhileThePoolHasAnAgentOrNoRescueIsDue)
{
    const TextLists lists = fixtureLists();
    ScriptedRandom none;
    GameState s;
    s.freeAgents[4].name = "Titus Arvo";
    EXPECT_EQ(drawRescueAgent(s, none, lists), 4);  // an empty roster

    GameState fighting;
    fighting.roster[1].name = "At Home";
    EXPECT_EQ(drawRescueAgent(fighting, none, lists), 0);

    GameState full;
    for (RosterWarrior& w : full.roster) {
        w.name = "Away";
        w.daysAway = 2;
    }
    EXPECT_EQ(drawRescueAgent(full, none, lists), 0);
    EXPECT_TRUE(full.freeAgents[1].isEmpty());
}

}  // namespace
}  // namespace corvale::test
