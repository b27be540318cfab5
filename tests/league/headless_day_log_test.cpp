// The day log without a window: the game's events host runs what the event pop-ups run, and
// whole regular seasons play headless, day end and quests included.

#include "league/headless_day_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "development/quest_outcome.h"
#include "match/attacks/attack_routines.h"
#include "matchday/headless_day.h"
#include "newgame/new_world.h"
#include "state/tables.h"
#include "support/fixture_lists.h"
#include "support/headless_game.h"

namespace corvale {
namespace {

TEST(HeadlessEventsHost, SuspendsAWarriorAsTheEventDoes)
{
    GameState s;
    RosterWarrior& w = s.roster[1];
    w.name = "Crixus";
    w.intangibles = 0;  // every roll accepts him
    w.trainingStrength = 1;
    w.trainingFee = 25;
    s.ludus.primarySlot = 1;
    SeededRandom rng(5);
    HeadlessDayLogHost host = gameEventsHost(s, rng);
    host.specialEvent();
    EXPECT_GT(w.daysAway, 0);
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_EQ(w.trainingStrength, 0);
    EXPECT_EQ(w.trainingFee, 0);
}

TEST(HeadlessEventsHost, PaysTheKingsRewardThenDrawsTheNextMission)
{
    GameState s;
    s.ludus.gold = 100;
    s.mission.text = "Bribe 3 Opponents = Collect 2,500 Gold";
    s.mission.kind = MissionBribeOpponents;
    s.mission.target = 3;
    s.mission.progress = 3;
    s.mission.rewardKind = RewardGold;
    s.mission.rewardAmount = 2500;
    SeededRandom rng(8);
    HeadlessDayLogHost host = gameEventsHost(s, rng);
    host.missionReward();
    EXPECT_DOUBLE_EQ(s.ludus.gold, 2600);
    EXPECT_EQ(s.mission.progress, 0);
    EXPECT_FALSE(s.mission.text.empty());
    EXPECT_GT(s.mission.target, 0);
}

std::unique_ptr<GameState> newWorld(std::uint64_t seed, const TextLists& lists)
{
    auto s = std::make_unique<GameState>();
    s->manager.name = "Aurelius";
    s->calendar.seasonEndDay = 21;
    s->dayLedger.battleAttitude = AttitudeNormal;
    SeededRandom rng(seed);
    generateNewWorld(*s, rng, lists);
    return s;
}

constexpr int MissionDay = 5;

// Twenty regular days from a new world, slot 2 sent on a quest first and the mission completed
// before day 5; the invariants of every day end are checked as it goes.
std::unique_ptr<GameState> season(std::uint64_t seed, const TextLists& lists)
{
    auto s = newWorld(seed, lists);
    SeededRandom rng(seed * 31 + 1);
    assignQuest(*s, rng, lists, 2, 1);
    for (int d = 1; d <= 20; ++d) {
        SCOPED_TRACE(d);
        const int day = s->calendar.day;
        if (day == MissionDay) s->mission.progress = s->mission.target;
        const std::string mission = s->mission.text;
        // As a player would, an agent is signed when deaths and absences leave nobody to fight.
        test::SteadyPlayer().beforeDay(*s, rng, lists);
        const HeadlessDay played = playHeadlessDay(*s, rng, lists, attacks::arenaAttacks());
        if (!played.played) {
            ADD_FAILURE() << "nobody could fight";
            return s;
        }
        EXPECT_EQ(s->calendar.day, day + 1);
        EXPECT_EQ(s->dayLedger.attendance, 0);
        EXPECT_EQ(s->dayLog.deathToday, 0);
        EXPECT_EQ(s->ui.ambientMusicRequest, AmbientMusicRestart);
        EXPECT_GE(s->ludus.gold, 0);
        std::set<int> slots{s->match.opponentIndex};
        for (const RivalMatch& m : s->rivalMatches) {
            slots.insert(m.sideA);
            slots.insert(m.sideB);
            EXPECT_EQ(m.betSide, 0);
        }
        EXPECT_EQ(slots.size(), 9u);
        // Before the last day every quest that ran out was resolved at its day end.
        if (s->calendar.day < s->calendar.seasonEndDay)
            for (int slot = 1; slot <= RosterSlots; ++slot)
                EXPECT_FALSE(questOutcomeDue(*s, slot)) << slot;
        if (day == MissionDay) {
            EXPECT_NE(s->mission.progress, s->mission.target);
            EXPECT_FALSE(s->mission.text.empty());
        }
        if (::testing::Test::HasFailure()) return s;
    }
    return s;
}

TEST(HeadlessSeason, TwentyDaysFromOneSeedGiveEqualStatesAndReachTheLastDay)
{
    const TextLists lists = test::fixtureLists();
    for (std::uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        const auto first = season(seed, lists);
        const auto second = season(seed, lists);
        EXPECT_TRUE(*first == *second);
        EXPECT_EQ(first->calendar.day, 21);
        EXPECT_TRUE(first->roster[2].questKind.empty());  // the quest came to its end
    }
}

}  // namespace
}  // namespace corvale
