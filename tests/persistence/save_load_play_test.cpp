// Saving a game, loading it into a fresh run through the title's load, and playing on: the
// loaded game goes on as the running one does.

#include <gtest/gtest.h>

#include "hub/favours.h"
#include "hub/promotions.h"
#include "match/attacks/attack_routines.h"
#include "matchday/prefight.h"
#include "newgame/day_one.h"
#include "persistence/load_game.h"
#include "persistence/saved_game.h"
#include "roster/roster_rules.h"
#include "support/fixture_lists.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

// Saves `running` into slot 1 of `folder` through the writer and loads it into a fresh state
// as the title screen's load does.
GameState saveAndLoad(const GameState& running, const TextLists& lists,
                      const test::TempFolder& folder)
{
    std::string error;
    EXPECT_TRUE(writeSavedGame(running, folder.path(), 1, &error)) << error;
    GameState loaded;
    SeededRandom clans(99);
    EXPECT_TRUE(loadSavedGame(loaded, clans, lists, folder.path(), 1, &error)) << error;
    return loaded;
}

// A game saved on a "brew" day loads as an ordinary day: the opponent fights with his own
// stats and the day's end leaves him with them, as in the running game once it takes the
// bonus back.
TEST(SaveLoadPlay, ABrewDaySavedAndLoadedLeavesTheOpponentHisOwnStats)
{
    const TextLists lists = test::fixtureLists();
    GameState running;
    SeededRandom rng(3);
    test::startNewGame(running, rng, lists, SeasonEndDayDefault);
    running.calendar.matchType = "brew";
    const int opponent = running.match.opponentIndex;
    const LeagueWarrior own = running.league[opponent];
    applyBrewMatchBonus(running);

    test::TempFolder folder;
    GameState loaded = saveAndLoad(running, lists, folder);
    EXPECT_EQ(loaded.calendar.matchType, "");
    EXPECT_EQ(loaded.league[opponent], own);

    SeededRandom loadedRng = rng;
    ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
    ASSERT_TRUE(playHeadlessDay(loaded, loadedRng, lists, attacks::arenaAttacks()).played);
    for (const GameState* game : {&running, &loaded}) {
        const LeagueWarrior& after = game->league[opponent];
        ASSERT_EQ(after.injury, "Healthy");
        EXPECT_EQ(after.strength, own.strength);
        EXPECT_EQ(after.speed, own.speed);
        EXPECT_EQ(after.agility, own.agility);
        EXPECT_EQ(after.durability, own.durability);
    }
}

// A day saved while Rig The Match weakens today's opponent: the file holds him weakened and
// the load notes him, so the day's end gives him back his points as the running game does.
TEST(SaveLoadPlay, ADaySavedUnderRigTheMatchEndsAsInTheRunningGame)
{
    const TextLists lists = test::fixtureLists();
    GameState running;
    SeededRandom rng(8);
    test::startNewGame(running, rng, lists, SeasonEndDayDefault);
    running.calendar.matchType.clear();
    running.dayLedger.brewBonusSlot = 0;
    running.favorOffers[1] = {"Rig The Match", "", 3, 1};
    running.ludus.influence = 5;
    ASSERT_TRUE(buyFavour(running, rng, 1));
    const int opponent = running.match.opponentIndex;
    ASSERT_EQ(running.dayLedger.riggedSlot, opponent);

    test::TempFolder folder;
    GameState loaded = saveAndLoad(running, lists, folder);
    EXPECT_EQ(loaded.dayLedger.riggedSlot, opponent);
    SeededRandom loadedRng = rng;
    ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
    ASSERT_TRUE(playHeadlessDay(loaded, loadedRng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(loaded.league, running.league);
    EXPECT_EQ(loaded.dayLedger.riggedSlot, running.dayLedger.riggedSlot);
}

// A save made after the day's one payment loads as paid: entering the pre-fight screen again
// pays nothing, and the promotions it paid for can no longer be given back.
TEST(SaveLoadPlay, ADaySavedAfterItsPaymentIsNeitherPaidAgainNorRefunded)
{
    const TextLists lists = test::fixtureLists();
    GameState running;
    SeededRandom rng(7);
    test::startNewGame(running, rng, lists, SeasonEndDayDefault);
    choosePrimary(running, 1);
    ASSERT_TRUE(togglePromotion(running, 1));
    const double goldBefore = running.ludus.gold;
    ASSERT_TRUE(enterPrefight(running, rng));
    ASSERT_GT(running.ludus.gold, goldBefore);

    test::TempFolder folder;
    GameState loaded = saveAndLoad(running, lists, folder);
    EXPECT_EQ(loaded.dayLedger.attendance, running.dayLedger.attendance);
    const double gold = loaded.ludus.gold;
    const double influence = loaded.ludus.influence;
    EXPECT_FALSE(enterPrefight(loaded, rng));
    EXPECT_EQ(loaded.ludus.gold, gold);
    EXPECT_FALSE(togglePromotion(loaded, 1));
    EXPECT_EQ(loaded.ludus.influence, influence);
    EXPECT_TRUE(promotionBought(loaded, 1));
}

}  // namespace
}  // namespace corvale
