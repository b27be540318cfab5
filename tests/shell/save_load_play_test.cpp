// Saving a game, loading it into a fresh run through the title's load, and playing on: the
// loaded game goes on as the running one does.

#include <gtest/gtest.h>

#include "hub/favours.h"
#include "hub/promotions.h"
#include "match/attacks/attack_routines.h"
#include "matchday/prefight.h"
#include "persistence/saved_game.h"
#include "roster/roster_rules.h"
#include "shell/load_game.h"
#include "soak/soak.h"
#include "state/match_state.h"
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

// ---------------------------------------------------------------------------------------------
// Whole years saved and loaded at every day.

// What the saved game does not hold, handed from the running game to the loaded one: the load
// leaves these at their start-up values (or draws them afresh), so the two games would part
// for reasons of the file's layout, not of a fault. Everything else must come out of the file.
// - the day's special match type and, on a "brew" day, the opponent's +25: the file holds
//   neither, so a loaded day is an ordinary one; the test gives the loaded game the running
//   game's day the way the day end starts one (applyBrewMatchBonus), on the warrior's own stats
//   the file holds;
// - the three clan names, which the load draws again, and the Hall of Champions, which lives
//   for one run;
// - the day's takings but the crowd (the earnings and their parts, the King's visit and his
//   multiplier), the donation message, the stat-gain marks and the battle attitude, which the
//   pre-fight screen sets again;
// - the live match and what is left of the last one, the box score, the championship, the
//   contract offers and settlements, the rating points of the next season, the recruits'
//   names, stats and notes, the name generators' scratch and the screens' own values (UiState
//   but the options and guards the file holds).
// Not handed over, so compared: the notes of whom the "brew" bonus and Rig The Match touched,
// which the load works out, and the crowd, which the file carries.
void handOverWhatTheFileDoesNotHold(const GameState& running, GameState& loaded)
{
    loaded.calendar.matchType = running.calendar.matchType;
    if (running.dayLedger.brewBonusSlot != 0) applyBrewMatchBonus(loaded);
    loaded.dayLog.clanName = running.dayLog.clanName;
    loaded.hall = running.hall;

    const DayLedger& r = running.dayLedger;
    DayLedger& l = loaded.dayLedger;
    l.earnings = r.earnings;
    l.baseEarnings = r.baseEarnings;
    l.attendanceBonus = r.attendanceBonus;
    l.kingAttends = r.kingAttends;
    l.kingMultiplierText = r.kingMultiplierText;
    l.donationMessage = r.donationMessage;
    l.battleAttitude = r.battleAttitude;
    l.strengthGainMark = r.strengthGainMark;
    l.speedGainMark = r.speedGainMark;
    l.agilityGainMark = r.agilityGainMark;
    l.durabilityGainMark = r.durabilityGainMark;
    l.intangiblesGainMark = r.intangiblesGainMark;
    l.allStatsGainMark = r.allStatsGainMark;

    const std::int32_t opponent = loaded.match.opponentIndex;  // the file holds today's opponent
    loaded.match = running.match;
    loaded.match.opponentIndex = opponent;
    loaded.boxScore = running.boxScore;
    loaded.championship = running.championship;
    loaded.contractOffers = running.contractOffers;
    loaded.manager.ratingPointsNextSeason = running.manager.ratingPointsNextSeason;
    for (int k = 1; k <= RosterSlots; ++k) {
        loaded.roster[k].contractSettled = running.roster[k].contractSettled;
        loaded.roster[k].firstName = running.roster[k].firstName;
    }
    for (int k = 1; k <= FreeAgentSlots; ++k)
        loaded.freeAgents[k].firstName = running.freeAgents[k].firstName;
    for (int k = 1; k <= DraftRecruitSlots; ++k) {
        DraftRecruit& d = loaded.draftRecruits[k];
        const DraftRecruit& o = running.draftRecruits[k];
        d.name = o.name;
        d.age = o.age;
        d.strength = o.strength;
        d.speed = o.speed;
        d.agility = o.agility;
        d.durability = o.durability;
        d.intangibles = o.intangibles;
        d.potential = o.potential;
        d.scoutingNote = o.scoutingNote;
    }
    DayLog& log = loaded.dayLog;
    log.winnerName = running.dayLog.winnerName;
    log.loserName = running.dayLog.loserName;
    log.killerName = running.dayLog.killerName;
    log.victimName = running.dayLog.victimName;
    log.deathToday = running.dayLog.deathToday;
    log.generatedFirstNames = running.dayLog.generatedFirstNames;
    UiState ui = running.ui;
    ui.musicOff = loaded.ui.musicOff;
    ui.combatTextSpeed = loaded.ui.combatTextSpeed;
    ui.promotionChecksLoading = loaded.ui.promotionChecksLoading;
    ui.trainingChecksBusy = loaded.ui.trainingChecksBusy;
    loaded.ui = ui;
}

// One game: the player's hub choices, then the day, and the championship, the off-season and
// the new season when the day was the season's last. False when nobody could fight.
struct Game {
    GameState state;
    SeededRandom rng;
    test::RandomPlayer player;

    bool playDay(const TextLists& lists)
    {
        const HeadlessDay day = playHeadlessDay(state, rng, lists, attacks::arenaAttacks());
        if (!day.played) return false;
        if (day.nextScreen == BracketScreen || day.nextScreen == "playsim") {
            test::playChampionship(state, rng, lists, attacks::arenaAttacks(), day.nextScreen);
            test::closeTheSeason(state, rng, lists);
            test::playOffSeason(state, rng, lists, player);
        }
        return true;
    }
    bool playOn(const TextLists& lists, int days)
    {
        for (int d = 0; d < days; ++d) {
            if (d > 0) player.beforeDay(state, rng, lists);
            if (!playDay(lists)) return false;
        }
        return true;
    }
};

struct YearCase {
    std::uint64_t seed;
    std::int32_t seasonEndDay;
};

class SaveLoadPlayOn : public ::testing::TestWithParam<YearCase> {};

// A seeded game played for a year and a half; at every day, once the player has made his
// choices and again once the day's earnings are paid, the game is saved through the writer and
// loaded into a fresh state through the title's load. The loaded game must be the running one
// (but for what the file does not hold, handed over above) and stay so through the next days.
TEST_P(SaveLoadPlayOn, TheLoadedGamePlaysOnAsTheRunningOne)
{
    const YearCase& c = GetParam();
    const TextLists lists = test::fixtureLists();
    test::TempFolder folder;
    Game running{GameState{}, SeededRandom(c.seed), test::RandomPlayer(c.seed ^ 0xfeed)};
    test::startNewGame(running.state, running.rng, lists, c.seasonEndDay);
    const int days = (c.seasonEndDay - 1) * 3 / 2;
    for (int day = 0; day < days; ++day) {
        running.player.beforeDay(running.state, running.rng, lists);
        for (const bool paid : {false, true}) {
            Game before = running;
            if (paid) enterPrefight(before.state, before.rng);
            SCOPED_TRACE("season " + std::to_string(before.state.calendar.season) + " day " +
                         std::to_string(before.state.calendar.day) + (paid ? ", paid" : "") +
                         ", match type '" + before.state.calendar.matchType + "', favour '" +
                         before.state.activeFavor.name + "'");
            Game loaded = before;
            loaded.state = saveAndLoad(before.state, lists, folder);
            handOverWhatTheFileDoesNotHold(before.state, loaded.state);
            ASSERT_EQ(savedGameText(loaded.state), savedGameText(before.state));
            ASSERT_TRUE(loaded.state == before.state);

            const bool played = before.playOn(lists, 3);
            ASSERT_EQ(loaded.playOn(lists, 3), played);
            ASSERT_EQ(savedGameText(loaded.state), savedGameText(before.state));
            ASSERT_TRUE(loaded.state == before.state);
        }
        if (!running.playDay(lists)) break;
    }
}

// Seeds whose games meet every special day, the "brew" day among them, Rig The Match and other
// favours running (into a new season too), quests out and the seasons' turns.
INSTANTIATE_TEST_SUITE_P(
    Years, SaveLoadPlayOn,
    ::testing::Values(YearCase{13, SeasonEndDayQuick}, YearCase{59, SeasonEndDayQuick},
                      YearCase{16, SeasonEndDayMedium}, YearCase{34, SeasonEndDayMedium},
                      YearCase{71, SeasonEndDayDefault}, YearCase{74, SeasonEndDayDefault}),
    [](const auto& info) {
        return "seed" + std::to_string(info.param.seed) + "_last_day_" +
               std::to_string(info.param.seasonEndDay);
    });

}  // namespace
}  // namespace corvale
