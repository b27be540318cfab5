// Saving a game, loading it into a fresh run through the title's load, and playing on: the
// loaded game goes on as the running one does.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "hub/favours.h"
#include "hub/promotions.h"
#include "match/attacks/attack_routines.h"
#include "matchday/day_hub.h"
#include "matchday/prefight.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "roster/roster_display.h"
#include "roster/roster_rules.h"
#include "shell/load_game.h"
#include "soak/soak.h"
#include "state/favour_names.h"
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

// A "brew" day saved and loaded is the running day: the file holds the opponent without the
// +25 and its day notes say it was taken off, so the load gives it back as the day's draw did
// and the day's end takes it back again. Every "brew" day between match days holds the bonus,
// day 1 of a new season too (the rollover gives it with the type carried into that day).
TEST(SaveLoadPlay, ABrewDaySavedAndLoadedIsTheRunningDay)
{
    const TextLists lists = test::fixtureLists();
    GameState running;
    SeededRandom rng(3);
    test::startNewGame(running, rng, lists, SeasonEndDayDefault);
    running.dayLedger.brewBonusSlot = 0;
    running.calendar.matchType = "brew";
    const int opponent = running.match.opponentIndex;
    const LeagueWarrior own = running.league[opponent];
    applyBrewMatchBonus(running);

    test::TempFolder folder;
    GameState loaded = saveAndLoad(running, lists, folder);
    EXPECT_EQ(loaded.calendar.matchType, "brew");
    EXPECT_EQ(loaded.dayLedger.brewBonusSlot, opponent);
    EXPECT_EQ(loaded.league[opponent].strength, own.strength + 25);
    EXPECT_EQ(loaded.league, running.league);
    EXPECT_EQ(dayHubView(loaded).matchPicture, "brewcheatmatch.jpg");

    SeededRandom loadedRng = rng;
    ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
    ASSERT_TRUE(playHeadlessDay(loaded, loadedRng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(loaded.league, running.league);
    EXPECT_EQ(savedGameText(loaded), savedGameText(running));
}

// A King's "brew" day saved after its payment, its notes then spoiled as no game writes them,
// loaded by the title's load over a running game: each is refused with its reason, and the
// running game stays as it was and plays on as it would have. (Loaded, a "brew" day whose
// notes do not hold its +25 taken off would show the brew picture with an opponent who is not
// strengthened; the King without his multiplier, a breakdown line with none.)
TEST(SaveLoadPlay, ADayWhoseNotesNoGameWritesLeavesTheRunningGameToPlayOn)
{
    const TextLists lists = test::fixtureLists();
    GameState saved;
    SeededRandom savedRng(2);
    test::startNewGame(saved, savedRng, lists, SeasonEndDayDefault, "Spoiled");
    if (saved.calendar.matchType != MatchTypeBrew) {
        saved.calendar.matchType = "brew";
        applyBrewMatchBonus(saved);
    }
    choosePrimary(saved, 1);
    for (int row = 1; row <= 6; ++row) togglePromotion(saved, row);
    ASSERT_TRUE(enterPrefight(saved, savedRng));
    ASSERT_EQ(saved.dayLedger.kingAttends, 1);
    const std::string text = savedGameText(saved);
    const std::string notes = test::dayNotesOf(text);
    const std::string& multiplier = saved.dayLedger.kingMultiplierText;

    struct Case {
        const char* what;
        std::string written;  // as the game writes it
        std::string spoiled;
        const char* shows;
    };
    const Case cases[] = {
        {"the brew bonus not taken off", ";4:brew;1;", ";4:brew;0;",
         "today's opponent on a \"brew\" day does not hold the day's bonus"},
        {"the King without his multiplier",
         ";1;" + std::to_string(multiplier.size()) + ":" + multiplier + ";", ";1;0:;",
         "the King attends a day without his multiplier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t at = notes.find(c.written);
        ASSERT_NE(at, std::string::npos) << notes;
        std::string spoiled = notes;
        spoiled.replace(at, c.written.size(), c.spoiled);
        test::TempFolder folder;
        folder.write("col1.sav", test::withDayNotes(text, spoiled));

        GameState running;
        SeededRandom rng(6);
        test::startNewGame(running, rng, lists, SeasonEndDayDefault);
        ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
        GameState untouched = running;
        SeededRandom untouchedRng = rng;
        std::string error;
        EXPECT_FALSE(loadSavedGame(running, rng, lists, folder.path(), 1, &error));
        EXPECT_EQ(error.rfind("Save slot 1 (\"col1.sav\") is damaged", 0), 0u) << error;
        EXPECT_NE(error.find(c.shows), std::string::npos) << error;
        EXPECT_TRUE(running == untouched);

        ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
        ASSERT_TRUE(
            playHeadlessDay(untouched, untouchedRng, lists, attacks::arenaAttacks()).played);
        EXPECT_EQ(savedGameText(running), savedGameText(untouched));
    }
}

// A King's day saved after its payment: the loaded day shows the same pre-fight screen and
// breakdown, the King among them, and a win that day gives the primary fighter the King's
// extra league point as in the running game (a new game from seed 2, every promotion the
// Influence covers bought, the King comes and the fighter wins: +2).
TEST(SaveLoadPlay, AKingsDaySavedAfterItsPaymentGivesTheWinTheKingsPoint)
{
    const TextLists lists = test::fixtureLists();
    GameState running;
    SeededRandom rng(2);
    test::startNewGame(running, rng, lists, SeasonEndDayDefault);
    choosePrimary(running, 1);
    for (int row = 1; row <= 6; ++row) togglePromotion(running, row);
    ASSERT_TRUE(enterPrefight(running, rng));
    ASSERT_EQ(running.dayLedger.kingAttends, 1);

    test::TempFolder folder;
    GameState loaded = saveAndLoad(running, lists, folder);
    EXPECT_TRUE(prefightView(loaded) == prefightView(running));
    EXPECT_TRUE(prefightView(loaded).kingShown);
    EXPECT_TRUE(earningsBreakdown(loaded) == earningsBreakdown(running));
    EXPECT_EQ(earningsBreakdown(loaded).total,
              "Final Earnings Total: " + std::to_string(running.dayLedger.earnings));
    EXPECT_FALSE(enterPrefight(loaded, rng));  // paid once

    const int points = running.roster[1].leaguePoints;
    SeededRandom loadedRng = rng;
    ASSERT_TRUE(playHeadlessDay(running, rng, lists, attacks::arenaAttacks()).played);
    ASSERT_TRUE(playHeadlessDay(loaded, loadedRng, lists, attacks::arenaAttacks()).played);
    EXPECT_EQ(running.roster[1].leaguePoints, points + 2);
    EXPECT_EQ(loaded.roster[1].leaguePoints, running.roster[1].leaguePoints);
    EXPECT_EQ(savedGameText(loaded), savedGameText(running));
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
    running.favorOffers[1] = {std::string(FavourRigTheMatch.text()), "", 3, 1};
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

// What the saved game does not hold, handed from the running game to the loaded one after
// both have played on: nothing a screen shows between match days and nothing a later step
// reads, so the two games cannot part over it (the test hands it over only once both have
// played, which proves it). Everything else must come out of the file.
// - the Hall of Champions: it is kept in "hof.sav", not in a game; the start-up reads it and
//   the title and every save write it back, so a load keeps the Hall the run already holds;
// - the donation message: the day log shows it at the day end that sets it, and the next
//   day end sets it again before it is shown;
// - the live match but today's opponent (the file holds him), the box score, the
//   championship: the fight's set-up, the match and the season's end write them before they
//   are read;
// - the contract offers and settlements, the rating points of the next season, the recruits'
//   names, stats and notes: the off-season writes them before it reads them;
// - the funeral notice's mark (cleared at the day end that shows it) and its names (kept, but
//   shown only under the mark, which the next death sets with names of its own), the
//   warriors' first names and the name generators' scratch: written and read at once;
// - the screens' own values (UiState but the options and guards the file holds), which each
//   screen sets when it opens.
void handOverWhatTheFileDoesNotHold(const GameState& running, GameState& loaded)
{
    loaded.hall = running.hall;
    loaded.dayLedger.donationMessage = running.dayLedger.donationMessage;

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

// The battle attitude, which the load sets to Normal, is handed over before the days are
// played: the game's player picks it on the pre-fight screen, whose every entry sets Normal
// first, and the match that reads it follows that screen with no save between; this test's
// player picks it at the hub before the save, and its headless day pays without that screen.
void handOverTheAttitude(const GameState& running, GameState& loaded)
{
    loaded.dayLedger.battleAttitude = running.dayLedger.battleAttitude;
}

// What the screens between match days show of a game: the day hub (its match picture among
// it), the pre-fight screen and its breakdown, the roster with its marks.
void expectTheSameScreens(const GameState& running, const GameState& loaded)
{
    EXPECT_EQ(dayHubView(loaded).matchPicture, dayHubView(running).matchPicture);
    EXPECT_TRUE(dayHubView(loaded) == dayHubView(running));
    EXPECT_TRUE(prefightView(loaded) == prefightView(running));
    EXPECT_TRUE(earningsBreakdown(loaded) == earningsBreakdown(running));
    const RosterView rows = rosterView(loaded);
    const RosterView runningRows = rosterView(running);
    for (std::size_t k = 0; k < rows.rows.size(); ++k)
        EXPECT_EQ(rows.rows[k].gainMarks, runningRows.rows[k].gainMarks) << "slot " << k + 1;
    EXPECT_TRUE(rows == runningRows);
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

// What a game of the table must meet at the days it is saved at: the special match types and
// the King's visits after the day's payment, so the table covers them all.
struct YearCase {
    std::uint64_t seed;
    std::int32_t seasonEndDay;
    std::vector<std::string_view> types;  // match types of saved days
    int kingsDays = 0;                    // saved King's days, at least
};

class SaveLoadPlayOn : public ::testing::TestWithParam<YearCase> {};

// A seeded game played for a year and a half; at every day, once the player has made his
// choices and again once the day's earnings are paid, the game is saved through the writer and
// loaded into a fresh state through the title's load. The loaded game must show the same
// screens and be the running one but for what the file does not hold, and stay so through the
// next days; what the file does not hold is handed over only then.
TEST_P(SaveLoadPlayOn, TheLoadedGamePlaysOnAsTheRunningOne)
{
    const YearCase& c = GetParam();
    const TextLists lists = test::fixtureLists();
    test::TempFolder folder;
    Game running{GameState{}, SeededRandom(c.seed), test::RandomPlayer(c.seed ^ 0xfeed)};
    test::startNewGame(running.state, running.rng, lists, c.seasonEndDay);
    std::set<std::string> types;
    int kingsDays = 0;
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
            types.insert(before.state.calendar.matchType);
            if (paid && before.state.dayLedger.kingAttends == 1) ++kingsDays;
            Game loaded = before;
            loaded.state = saveAndLoad(before.state, lists, folder);
            expectTheSameScreens(before.state, loaded.state);
            ASSERT_EQ(savedGameText(loaded.state), savedGameText(before.state));
            {
                GameState handed = loaded.state;
                handOverWhatTheFileDoesNotHold(before.state, handed);
                handOverTheAttitude(before.state, handed);
                ASSERT_TRUE(handed == before.state);
            }
            handOverTheAttitude(before.state, loaded.state);

            const bool played = before.playOn(lists, 3);
            ASSERT_EQ(loaded.playOn(lists, 3), played);
            ASSERT_EQ(savedGameText(loaded.state), savedGameText(before.state));
            handOverWhatTheFileDoesNotHold(before.state, loaded.state);
            ASSERT_TRUE(loaded.state == before.state);
        }
        if (!running.playDay(lists)) break;
    }
    for (std::string_view type : c.types) EXPECT_TRUE(types.count(std::string(type))) << type;
    EXPECT_GE(kingsDays, c.kingsDays);
}

// Seeds whose games meet every special day, the "brew" day among them, King's days, Rig The
// Match and other favours running (into a new season too), quests out and the seasons' turns.
INSTANTIATE_TEST_SUITE_P(
    Years, SaveLoadPlayOn,
    ::testing::Values(
        YearCase{13, SeasonEndDayQuick, {"flamesword", "royalguest", "suddendeath"}, 1},
        YearCase{59, SeasonEndDayQuick, {"brew", "challenge", "endurance", "royalguest"}, 1},
        YearCase{16, SeasonEndDayMedium, {"challenge", "endurance", "royalguest"}},
        YearCase{34, SeasonEndDayMedium, {"flamesword", "greed", "lion", "suddendeath"}},
        YearCase{71, SeasonEndDayDefault, {"brew", "flamesword", "greed", "lion"}},
        YearCase{74, SeasonEndDayDefault, {"brew", "challenge", "greed", "royalguest"}},
        YearCase{47,
                 SeasonEndDayDefault,
                 {"brew", "challenge", "endurance", "flamesword", "glory", "greed", "lion",
                  "suddendeath"},
                 1},
        YearCase{50, SeasonEndDayDefault, {"glory", "lion", "royalguest"}, 3}),
    [](const auto& info) {
        return "seed" + std::to_string(info.param.seed) + "_last_day_" +
               std::to_string(info.param.seasonEndDay);
    });

}  // namespace
}  // namespace corvale
