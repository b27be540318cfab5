#include "matchday/headless_day.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/attacks/attack_routines.h"
#include "match/fake_attacks.h"
#include "newgame/new_world.h"
#include "persistence/saved_game.h"
#include "shell/load_game.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"
#include "support/fixture_lists.h"
#include "support/temp_folder.h"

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
            if (!anyFavourNamed(s)) EXPECT_NE(s.favorOffers[1].name, s.favorOffers[2].name);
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

// Day 1 of a new world made a "brew" day against a weak opponent, Strength 10, Speed 12,
// Agility 8, Durability 5, who fights at 35/37/33/30. With the match's draws of kBrewInjurySeed
// he is struck in the match by an injury of 35 %, which takes 12/13/12/10 of them: more than
// he has of his own on every stat once the bonus is gone.
constexpr std::uint64_t kBrewInjurySeed = 1301;
constexpr std::array<int, 4> kWeakOpponent = {10, 12, 8, 5};

GameState weakOpponentsBrewDay(const TextLists& lists)
{
    GameState s = newWorld(7, lists);
    LeagueWarrior& o = s.league[s.match.opponentIndex];
    o.strength = kWeakOpponent[0];
    o.speed = kWeakOpponent[1];
    o.agility = kWeakOpponent[2];
    o.durability = kWeakOpponent[3];
    s.calendar.matchType = "brew";
    applyBrewMatchBonus(s);
    return s;
}

std::array<int, 4> combatStats(const LeagueWarrior& w)
{
    return {w.strength, w.speed, w.agility, w.durability};
}
std::array<int, 4> withWhatHisInjuryHolds(const LeagueWarrior& w)
{
    return {w.strength + w.injuryStrengthLoss, w.speed + w.injurySpeedLoss,
            w.agility + w.injuryAgilityLoss, w.durability + w.injuryDurabilityLoss};
}

GameState savedAndLoaded(const GameState& running, const TextLists& lists)
{
    test::TempFolder folder;
    EXPECT_TRUE(writeSavedGame(running, folder.path(), 1, nullptr));
    GameState loaded;
    SeededRandom rng(11);
    std::string error;
    EXPECT_TRUE(loadSavedGame(loaded, rng, lists, folder.path(), 1, &error)) << error;
    return loaded;
}

// The whole day, the match, the day end and the day log, leaves him at 0 on every stat with
// all of his own held by the injury; saved and loaded, the game plays on to his cure, which
// gives back exactly his own stats (and a glory win's 3, should he win one meanwhile).
TEST(HeadlessDay, ABrewDaysInjuredOpponentHealsToHisOwnStatsAcrossASave)
{
    const TextLists lists = test::fixtureLists();
    GameState s = weakOpponentsBrewDay(lists);
    const int slot = s.match.opponentIndex;
    const std::string name = s.league[slot].name;
    SeededRandom rng(kBrewInjurySeed);
    ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
    const LeagueWarrior& hurt = s.league[slot];
    ASSERT_EQ(s.match.opponentInjuryForfeit, 1);
    ASSERT_EQ(hurt.injuryPercent, 35);
    EXPECT_EQ(combatStats(hurt), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(withWhatHisInjuryHolds(hurt), kWeakOpponent);

    s = savedAndLoaded(s, lists);
    std::array<int, 4> own = kWeakOpponent;
    for (int day = 0; day < 40 && s.league[slot].injury != "Healthy"; ++day) {
        const bool gloryAgainstHim =
            s.calendar.matchType == "glory" && s.match.opponentIndex == slot;
        ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
        ASSERT_EQ(s.league[slot].name, name);
        if (gloryAgainstHim && s.match.playerWon == 0)
            for (int& stat : own) stat += GloryBonus;
        for (int stat : combatStats(s.league[slot])) EXPECT_GE(stat, 0) << "day " << day;
    }
    ASSERT_EQ(s.league[slot].injury, "Healthy");
    EXPECT_EQ(combatStats(s.league[slot]), own);
}

// The same day saved before its match and loaded, the +25 given again as a loaded "brew" day
// is given it (applyBrewMatchBonus on the file's own stats), ends as the running day does.
TEST(HeadlessDay, ALoadedBrewDayEndsAsTheRunningOne)
{
    const TextLists lists = test::fixtureLists();
    GameState running = weakOpponentsBrewDay(lists);
    GameState loaded = savedAndLoaded(running, lists);
    const int slot = running.match.opponentIndex;
    // The file holds his own stats; a loaded "brew" day gets its +25 on them as the day end
    // gives it, here where the load itself does not.
    if (loaded.dayLedger.brewBonusSlot == 0) {
        EXPECT_EQ(combatStats(loaded.league[slot]), kWeakOpponent);
        loaded.calendar.matchType = running.calendar.matchType;
        applyBrewMatchBonus(loaded);
    }
    loaded.dayLedger.battleAttitude = running.dayLedger.battleAttitude;
    ASSERT_EQ(loaded.league[slot], running.league[slot]);

    SeededRandom runningRng(kBrewInjurySeed), loadedRng(kBrewInjurySeed);
    ASSERT_TRUE(playHeadlessDay(running, runningRng, lists, attacks::arenaAttacks()).played);
    ASSERT_TRUE(playHeadlessDay(loaded, loadedRng, lists, attacks::arenaAttacks()).played);
    ASSERT_EQ(running.match.opponentInjuryForfeit, 1);
    EXPECT_EQ(loaded.match.opponentInjuryForfeit, 1);
    EXPECT_EQ(loaded.league[slot], running.league[slot]);
    EXPECT_EQ(combatStats(loaded.league[slot]), (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace corvale
