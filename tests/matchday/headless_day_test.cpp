#include "matchday/headless_day.h"

#include <gtest/gtest.h>

#include "match/attacks/attack_routines.h"
#include "match/fake_attacks.h"
#include "newgame/new_world.h"
#include "state/game_state.h"
#include "state/tables.h"
#include "support/fixture_lists.h"

namespace corvale {
namespace {

GameState newWorld(std::uint64_t seed, const TextLists& lists)
{
    GameState s;
    s.manager.name = "Aurelius";
    s.manager.performance = 5;
    s.calendar.seasonEndDay = 16;
    s.dayLedger.battleAttitude = 2;
    SeededRandom rng(seed);
    generateNewWorld(s, rng, lists);
    return s;
}

bool knownMatchType(const std::string& type)
{
    if (type.empty()) return true;
    for (std::string_view key : MatchTypes)
        if (key == type) return true;
    return false;
}

TEST(HeadlessDay, WholeSeasonsFromNewWorldsKeepTheDayInOrder)
{
    const TextLists lists = test::fixtureLists();
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        GameState s = newWorld(seed, lists);
        SeededRandom rng(seed * 7919);
        int played = 0;
        for (int guard = 0; guard < 40; ++guard) {
            const int day = s.calendar.day;
            const HeadlessDay d = playHeadlessDay(s, rng, lists, attacks::arenaAttacks());
            if (!d.played) break;
            ++played;
            ASSERT_NE(d.end, MatchEnd::Abandoned);
            EXPECT_EQ(s.calendar.day, day + 1);
            if (s.calendar.day == s.calendar.seasonEndDay) {
                // The last day ranks the season and leads to its championship: the bracket
                // when the school has a contender, else the rivals' one.
                EXPECT_EQ(d.nextScreen, s.ludus.primarySlot != 0 ? "champ" : "playsim");
                EXPECT_NE(s.championship.seed1, 0);
                continue;
            }
            EXPECT_EQ(d.nextScreen, "mainrost");
            EXPECT_GE(s.ludus.gold, 0);
            EXPECT_EQ(s.dayLedger.attendance, 0);  // the next day pays afresh
            EXPECT_TRUE(knownMatchType(s.calendar.matchType)) << s.calendar.matchType;
            EXPECT_EQ(s.dayLedger.brewBonusSlot,
                      s.calendar.matchType == "brew" ? s.match.opponentIndex : 0);
            EXPECT_GE(s.ludus.primarySlot, 0);
            EXPECT_LE(s.ludus.primarySlot, RosterSlots);
            EXPECT_EQ(s.dayLedger.battleAttitude, 2);  // the box score closed
            if (s.activeFavor.name.empty()) EXPECT_NE(s.favorOffers[1].name, s.favorOffers[2].name);
            if (::testing::Test::HasFailure()) return;
        }
        // The season stops on its last day, or sooner when nobody is left to fight.
        if (s.calendar.day != s.calendar.seasonEndDay) EXPECT_EQ(firstAvailableRosterSlot(s), 0);
        EXPECT_GT(played, 0);
    }
}

TEST(HeadlessDay, PicksAFighterWhenNoneIsSetAndPaysTheDay)
{
    const TextLists lists = test::fixtureLists();
    GameState s = newWorld(3, lists);
    s.ludus.primarySlot = 0;
    s.roster[1].daysAway = 2;  // away: the next one fights
    SeededRandom rng(99);
    test::FakeAttacks attacks;
    attacks.playerDamage = 50;  // one blow wins
    const double gold = s.ludus.gold;
    const HeadlessDay d = playHeadlessDay(s, rng, lists, attacks);
    ASSERT_TRUE(d.played);
    EXPECT_EQ(d.end, MatchEnd::Won);
    EXPECT_EQ(s.ludus.primarySlot == 0 || s.ludus.primarySlot == 2, true);
    EXPECT_EQ(s.roster[2].careerWins, 1);
    EXPECT_GT(s.ludus.gold, gold);  // the earnings were paid
    EXPECT_GE(s.ludus.influence, 16);
}

TEST(HeadlessDay, NobodyToFightPlaysNothing)
{
    const TextLists lists = test::fixtureLists();
    GameState s = newWorld(4, lists);
    for (RosterWarrior& w : s.roster) w.daysAway = 1;
    const GameState before = s;
    SeededRandom rng(5);
    test::FakeAttacks attacks;
    EXPECT_FALSE(playHeadlessDay(s, rng, lists, attacks).played);
    EXPECT_EQ(s.calendar.day, before.calendar.day);
    EXPECT_DOUBLE_EQ(s.ludus.gold, before.ludus.gold);
}

}  // namespace
}  // namespace corvale
