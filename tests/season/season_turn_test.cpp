// The turn of a season played through: what is left on the last regular day goes on into the
// next season's first day.

#include <gtest/gtest.h>

#include "development/quest_outcome.h"
#include "league/events.h"
#include "match/attacks/attack_routines.h"
#include "roster/roster_display.h"
#include "state/tables.h"
#include "support/fixture_lists.h"
#include "support/headless_game.h"

namespace corvale::test {
namespace {

struct SeasonTurn : ::testing::Test {
    TextLists lists = fixtureLists();
    GameState s;
    SeededRandom rng{11};
    SteadyPlayer player;

    void SetUp() override { startNewGame(s, rng, lists, SeasonEndDayQuick); }

    // Regular days until the next one is the season's last.
    void playUntilTheLastRegularDay()
    {
        while (s.calendar.day < s.calendar.seasonEndDay - 1) {
            player.beforeDay(s, rng, lists);
            ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
        }
    }
    HeadlessDay playDay()
    {
        player.beforeDay(s, rng, lists);
        return playHeadlessDay(s, rng, lists, attacks::arenaAttacks());
    }
    // The championship, the close, the off-season and the rollover into day 1.
    void turnTheSeason(const std::string& championshipScreen)
    {
        playChampionship(s, rng, lists, attacks::arenaAttacks(), championshipScreen);
        closeTheSeason(s, rng, lists);
        playOffSeason(s, rng, lists, player);
    }
    // Every warrior healthy and at home, under a long contract the school can pay.
    void settleTheRoster()
    {
        s.ludus.gold = 100000;
        for (RosterWarrior& w : s.roster) {
            ASSERT_FALSE(w.isEmpty());
            w.daysAway = 0;
            w.questKind.clear();
            w.contractSeasons = 4;
            w.salary = 100;
        }
    }
};

// A minor quest whose days run out on the last regular day is told at the end of the next
// season's first day, and until then its warrior is away: no new quest can replace it, the
// suspension never picks him, and he is no fighter for the day.
TEST_F(SeasonTurn, AQuestThatRunsOutOnTheLastDayIsToldOnTheNextSeasonsFirstDay)
{
    playUntilTheLastRegularDay();
    settleTheRoster();
    RosterWarrior& w = s.roster[2];
    w.questKind = "minor";
    w.daysAway = 1;
    w.questDanger = 5;
    w.questGlory = 15;
    s.ludus.primarySlot = 1;
    const std::string name = w.name;

    const HeadlessDay last = playDay();
    ASSERT_TRUE(last.played);
    ASSERT_NE(last.nextScreen, "mainrost");
    EXPECT_TRUE(questOutcomeDue(s, 2));  // the championship comes before any quest result

    turnTheSeason(last.nextScreen);
    ASSERT_EQ(s.calendar.day, 1);
    ASSERT_EQ(s.roster[2].name, name);
    EXPECT_TRUE(questOutcomeDue(s, 2));
    EXPECT_EQ(rowButtons(s, 2), RowButtons{});
    EXPECT_EQ(rowView(s, 2).awayLine, "Quest - 0 Days, Danger: 5, Glory: 15");
    EXPECT_NE(firstAvailableRosterSlot(s), 2);

    GameState othersAway = s;
    othersAway.roster[1].daysAway = 2;
    othersAway.roster[3].daysAway = 2;
    EXPECT_FALSE(canSuspendSomeone(othersAway));
    EXPECT_FALSE(suspendWarrior(othersAway, rng).has_value());
    EXPECT_EQ(othersAway.roster[2].daysAway, 0);

    ASSERT_TRUE(playDay().played);
    EXPECT_FALSE(questOutcomeDue(s, 2));
    EXPECT_EQ(s.roster[2].questKind, "");
}

}  // namespace
}  // namespace corvale::test
