// The turn of a season played through: what is left on the last regular day goes on into the
// next season's first day.

#include <gtest/gtest.h>

#include <vector>

#include "development/quest_outcome.h"
#include "league/events.h"
#include "match/attacks/attack_routines.h"
#include "personnel/newcomers.h"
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

// The day end's host that notes each quest result it shows.
class QuestResultsHeard final : public DayEndHost {
public:
    QuestResultsHeard(GameState& s, RandomSource& rng, const TextLists& lists)
        : inner_(s, rng, lists, pacer_)
    {
    }
    std::vector<int> told;

    void pause(double seconds) override { inner_.pause(seconds); }
    void showBoxScore() override { inner_.showBoxScore(); }
    void runDayLog() override { inner_.runDayLog(); }
    void stopMusic() override { inner_.stopMusic(); }
    void showQuestResult(int slot) override
    {
        told.push_back(slot);
        inner_.showQuestResult(slot);
    }

private:
    NoWaitPacer pacer_;
    HeadlessDayEndHost inner_;
};

// Two minor quests run out on the last regular day, and that day's suspension keeps the third
// warrior out for 3 more days. The championship comes before any quest result, so on the next
// season's first day the two are at home with their outcomes still to be told: they can
// fight, and only what would overwrite the outcomes is held back (a new quest, the
// suspension's pick, the rescue). The first day's end tells both.
TEST_F(SeasonTurn, MinorQuestsThatRunOutOnTheLastDayFightOnTheFirstDayAndAreToldAtItsEnd)
{
    playUntilTheLastRegularDay();
    settleTheRoster();
    for (int slot : {2, 3}) {
        RosterWarrior& w = s.roster[slot];
        w.questKind = "minor";
        w.daysAway = 1;
        w.questDanger = 5;
        w.questGlory = 15;
    }
    s.ludus.primarySlot = 1;

    const HeadlessDay last = playDay();
    ASSERT_TRUE(last.played);
    ASSERT_NE(last.nextScreen, "mainrost");
    for (int slot : {2, 3}) EXPECT_TRUE(questOutcomeDue(s, slot)) << slot;
    // The last day's suspension, as its event leaves it.
    s.roster[1].daysAway = 3;
    s.ludus.primarySlot = 0;

    turnTheSeason(last.nextScreen);
    ASSERT_EQ(s.calendar.day, 1);
    ASSERT_EQ(s.roster[1].daysAway, 3);
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(questOutcomeDue(s, slot));
        EXPECT_EQ(rowButtons(s, slot), (RowButtons{true, false, true, true, false}));
        EXPECT_FALSE(rowView(s, slot).awayShown);
        EXPECT_FALSE(rescueReleaseOffered(s, slot));
    }
    EXPECT_EQ(firstAvailableRosterSlot(s), 2);
    EXPECT_EQ(rescueAgent(s), 0);
    EXPECT_FALSE(canSuspendSomeone(s));
    GameState pick = s;
    EXPECT_FALSE(suspendWarrior(pick, rng).has_value());
    EXPECT_EQ(pick, s);

    player.beforeDay(s, rng, lists);
    QuestResultsHeard host(s, rng, lists);
    const HeadlessDay first = playHeadlessDay(s, rng, lists, attacks::arenaAttacks(), host);
    ASSERT_TRUE(first.played);
    EXPECT_EQ(first.nextScreen, "mainrost");
    EXPECT_EQ(host.told, (std::vector<int>{2, 3}));
    for (int slot : {2, 3}) EXPECT_FALSE(s.roster[slot].questUnderWay()) << slot;
    EXPECT_EQ(s.roster[1].daysAway, 2);
}

}  // namespace
}  // namespace corvale::test
