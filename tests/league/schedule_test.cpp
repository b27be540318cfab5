/*
 * Checks the day-end planning of the league: createsched picks the next opponent and pairs the
 * other eight warriors, and gambleodds then sets the betting odds for those pairs. Seeded runs
 * test rules that hold on any day, while scripted draws pin exact limits. createsched also handles
 * favours, paying donations and moving the weakening of a rigged match from today's opponent to
 * the next one. The last case carries that weakening through a new season and compares the game
 * with a twin that has no rigging.
 */
#include "league/schedule.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "league/gamble_odds.h"
#include "league_fixture.h"
#include "season/new_season.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/headless_game.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// The odds table is split in two: the first OddsFavouriteCount texts are for favourites and the
// rest for underdogs, so the position alone tells them apart.
bool isFavouriteText(const std::string& t)
{
    for (int i = 0; i < OddsFavouriteCount; ++i)
        if (OddsTable[static_cast<std::size_t>(i)] == t) return true;
    return false;
}
bool isUnderdogText(const std::string& t)
{
    for (std::size_t i = OddsFavouriteCount; i < OddsTable.size(); ++i)
        if (OddsTable[i] == t) return true;
    return false;
}

TEST(Schedule, OverManyDaysNineDistinctSlotsAndNoOpponentTwiceRunning)
{
    GameState s = test::leagueDay();
    std::set<int> opponents;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SeededRandom rng(seed);
        // The state is carried from seed to seed, so each round has the previous round's opponent
        // to avoid, as on successive days.
        const int before = s.match.opponentIndex;
        createsched(s, rng);
        const int next = s.match.opponentIndex;
        ASSERT_NE(next, before);
        ASSERT_GE(next, 1);
        ASSERT_LE(next, LeagueSlots);
        opponents.insert(next);
        std::set<int> slots{next};
        for (const RivalMatch& m : s.rivalMatches) {
            slots.insert(m.sideA);
            slots.insert(m.sideB);
        }
        // One opponent and eight sides make nine entries. Nine different values from 1 to 9 mean
        // that every slot is used exactly once.
        ASSERT_EQ(slots.size(), 9u);
        ASSERT_EQ(*slots.begin(), 1);
        ASSERT_EQ(*slots.rbegin(), 9);
    }
    EXPECT_EQ(opponents.size(), 9u);
}

TEST(Odds, EveryMatchHasOneFavouriteAndOneUnderdogText)
{
    GameState s = test::leagueDay();
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SeededRandom rng(seed);
        createsched(s, rng);
        gambleodds(s, rng);
        for (const RivalMatch& m : s.rivalMatches) {
            const LeagueWarrior& a = s.league[m.sideA];
            const LeagueWarrior& b = s.league[m.sideB];
            // A tie goes to side A, hence >= in both choices.
            const std::string& fav = a.rating() >= b.rating() ? m.oddsA : m.oddsB;
            const std::string& dog = a.rating() >= b.rating() ? m.oddsB : m.oddsA;
            ASSERT_TRUE(isFavouriteText(fav)) << fav;
            ASSERT_TRUE(isUnderdogText(dog)) << dog;
            seen.insert(fav);
            seen.insert(dog);
        }
    }
    // Over 300 schedules each text of the table has to turn up at least once, so none is out of
    // reach of the rolls.
    EXPECT_EQ(seen.size(), OddsTable.size());
}

TEST(Odds, EqualRatingsFavourSideAAndOnePointMakesBTheFavourite)
{
    GameState s = test::leagueDay();
    s.league[1].strength = s.league[2].strength;  // match 1: equal
    s.league[3].strength = s.league[4].strength;
    s.league[3].speed = s.league[4].speed;
    s.league[3].agility = s.league[4].agility;
    s.league[3].durability = s.league[4].durability - 1;  // match 2: B by one point
    s.league[1].speed = s.league[1].agility = s.league[1].durability = s.league[2].speed;
    // Each match draws for its favourite first and then for its underdog, whichever side they are
    // on. Match 1 is 168 against 168, so side A is the favourite; match 2 is 175 against 176, so
    // side B is. The underdog's roll gives 3 to 1 at 80, 4 to 1 at 81 and 95, and 5 to 1 at 96.
    test::ScriptedRandom rng{{1, 7, 1}, {1, 100, 80}, {1, 7, 7}, {1, 100, 81},
                             {1, 7, 4}, {1, 100, 95}, {1, 7, 5}, {1, 100, 96}};
    gambleodds(s, rng);
    EXPECT_EQ(s.rivalMatches[1].oddsA, "0.5 to 1");
    EXPECT_EQ(s.rivalMatches[1].oddsB, "3 to 1");
    EXPECT_EQ(s.rivalMatches[2].oddsB, "2.5 to 1");
    EXPECT_EQ(s.rivalMatches[2].oddsA, "4 to 1");
    EXPECT_EQ(s.rivalMatches[3].oddsB, "1 to 1");  // slot 6 outrates slot 5
    EXPECT_EQ(s.rivalMatches[3].oddsA, "4 to 1");
    EXPECT_EQ(s.rivalMatches[4].oddsA, "5 to 1");
}

// The donation roll, then the next opponent and the eight sides drawn without a repeat.
void scheduleDraws(test::ScriptedRandom& rng, int donationRoll, int next)
{
    // Drawn on every call, even with no donation favour in force, so it always heads the script.
    rng.expect(1, 1000, donationRoll);
    rng.expect(1, 9, next);
    for (int slot = 1; slot <= 9; ++slot)
        if (slot != next) rng.expect(1, 9, slot);
}

struct DonationCase {
    std::optional<FavourName> favour;
    int missionKind;
    int roll;
    double gold;
    int progress;
    const char* message;
};

class Donations : public ::testing::TestWithParam<DonationCase> {};

// The gold depends on the roll, but a gold mission gains the favour's amount either way: the
// shadowy donor pays at 400 and not at 401, yet both give 100 progress. Mission kind 4 gains
// nothing. Yesterday's message must be replaced, if only by an empty one.
TEST_P(Donations, PayOnTheRollAndCountForAGoldMissionEveryDay)
{
    const DonationCase& c = GetParam();
    GameState s = test::leagueDay();
    s.ludus.gold = 1000;
    test::setFavour(s, c.favour);
    s.mission.kind = c.missionKind;
    s.dayLedger.donationMessage = "yesterday's";
    test::ScriptedRandom rng;
    scheduleDraws(rng, c.roll, 3);
    createsched(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_DOUBLE_EQ(s.ludus.gold, c.gold);
    EXPECT_EQ(s.mission.progress, c.progress);
    EXPECT_EQ(s.dayLedger.donationMessage, c.message);
    EXPECT_EQ(s.match.opponentIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Favours, Donations,
    ::testing::Values(DonationCase{FavourShadowyDonation, 1, 400, 1100, 100,
                                   "You gain 100 Gold from a Shadowy Donation!"},
                      DonationCase{FavourShadowyDonation, 1, 401, 1000, 100, ""},
                      DonationCase{FavourTreasurersFavor, 1, 1, 1250, 250,
                                   "You gain 250 Gold from the local Treasury!"},
                      DonationCase{FavourRoyalSupport, 4, 2, 1500, 0,
                                   "You gain 500 Gold from a secret Royal source!"},
                      DonationCase{FavourRoyalSupport, 1, 999, 1000, 500, ""},
                      DonationCase{test::NoFavour, 1, 1, 1000, 0, ""},
                      DonationCase{FavourSkimFromTheTill, 1, 1, 1000, 0, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct RigCase {
    const char* name;
    int daysLeft;
    int playerWon;
    int day;                     // of a 16-day season
    int todayAfter;              // Strength of today's opponent (slot 9, rigged to 44 from 49)
    int nextAfter;               // Strength of the next opponent (slot 3, 43)
    bool intoNewSeason = false;  // then the new season and its first day's end
};

class RigTheMatch : public ::testing::TestWithParam<RigCase> {};

std::array<int, 5> fiveStats(const LeagueWarrior& w)
{
    return {w.strength, w.speed, w.agility, w.durability, w.intangibles};
}

// Every league warrior of `rigged` has the stats of his twin in `plain`, but `weakened` has
// five points less on each.
void expectOnlyWeakened(const GameState& rigged, const GameState& plain, int weakened)
{
    for (int k = 1; k <= LeagueSlots; ++k) {
        std::array<int, 5> expected = fiveStats(plain.league[k]);
        // The twin's stats are the yardstick, so the check also catches points returned twice or
        // taken from the wrong slot.
        if (k == weakened)
            for (int& stat : expected) stat -= RigTheMatchPoints;
        EXPECT_EQ(fiveStats(rigged.league[k]), expected) << "league slot " << k;
    }
}

// The rollover and day 1's end, each run on the game with the favour and on its twin with a
// favour that touches no stat (so both make the same draws); day 2's opponent is slot `next`.
void playNewSeasonsFirstDayEnd(GameState& rigged, GameState& plain, int next)
{
    const TextLists lists = test::fixtureLists();
    NoWaitPacer pacer;
    SilentAudio audio;
    test::SilentNewSeasonHost host;
    // Two generators with the same seed give both games the same draws. Sharing one would let the
    // first rollover shift the second's.
    SeededRandom a(5), b(5);
    runNewSeasonRollover(rigged, a, lists, pacer, audio, host);
    runNewSeasonRollover(plain, b, lists, pacer, audio, host);
    ASSERT_EQ(rigged.match.opponentIndex, plain.match.opponentIndex);
    const int first = rigged.match.opponentIndex;
    // The script below makes `next` the opponent of day 2, which is allowed only if he was not the
    // opponent of day 1.
    ASSERT_NE(first, next);
    SCOPED_TRACE("day 1's opponent, slot " + std::to_string(first));
    expectOnlyWeakened(rigged, plain, first);
    EXPECT_EQ(rigged.dayLedger.riggedSlot, first);

    for (GameState* g : {&rigged, &plain}) {
        test::ScriptedRandom rng;
        rng.expect(1, 1000, 999);
        rng.expect(1, 9, next);
        for (int slot = 1; slot <= 9; ++slot)
            if (slot != next && slot != first) rng.expect(1, 9, slot);
        // Day 1's opponent can't be picked again as opponent but still has to fight in a league
        // match, so he is drawn as the last side.
        rng.expect(1, 9, first);
        createsched(*g, rng);
    }
    SCOPED_TRACE("day 1's end");
    expectOnlyWeakened(rigged, plain, next);
}

TEST_P(RigTheMatch, MovesTheWeakeningToTheNextOpponent)
{
    const RigCase& c = GetParam();
    GameState s = test::leagueDay();
    test::setFavour(s, FavourRigTheMatch);
    s.activeFavor.daysLeft = c.daysLeft;
    s.match.playerWon = c.playerWon;
    s.calendar.day = c.day;
    s.calendar.seasonEndDay = 16;
    LeagueWarrior& today = s.league[9];
    today.strength = today.speed = today.agility = today.durability = 44;
    today.intangibles = 45;
    s.dayLedger.riggedSlot = 9;
    test::ScriptedRandom rng;
    scheduleDraws(rng, 999, 3);
    createsched(s, rng);
    EXPECT_EQ(today.strength, c.todayAfter);
    // His intangibles began at 50 against 49 for the other stats. All five move by the same five
    // points, so the gap of 1 remains.
    EXPECT_EQ(today.intangibles, c.todayAfter + 1);
    EXPECT_EQ(s.league[3].strength, c.nextAfter);
    EXPECT_EQ(s.league[3].durability, c.nextAfter);
    EXPECT_EQ(s.league[3].intangibles, 50 + (c.nextAfter - 43));
    // 43 is the next opponent's untouched strength. If he was not weakened the slot must be 0, or
    // the next day end would give him points he never lost.
    EXPECT_EQ(s.dayLedger.riggedSlot, c.nextAfter == 43 ? 0 : 3);
    if (!c.intoNewSeason) return;

    // Copied while nobody is weakened, so the twin holds the true stats.
    GameState plain = s;
    test::setFavour(plain, FavourSpoilsOfWar);
    playNewSeasonsFirstDayEnd(s, plain, 4);
}

// Normally today's opponent gets his points back, 44 + 5 = 49, and the next one drops from 43 to
// 38. On the favour's last day the next one is spared. After a kill slot 9 holds a successor who
// never lost the points, so he stays at 44. In a season ending on day 16, day 14 still weakens the
// next opponent and day 15 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigTheMatch,
    ::testing::Values(RigCase{"Running", 3, 0, 5, 49, 38}, RigCase{"LastDay", 1, 0, 5, 49, 43},
                      RigCase{"SuccessorOfAKilledOpponent", 2, WonByKill, 5, 44, 38},
                      RigCase{"PlainWin", 2, WonByDefeat, 5, 49, 38},
                      RigCase{"DayBeforeTheLastRegularDay", 3, 0, 14, 49, 38},
                      RigCase{"LastRegularDayOfTheSeason", 3, 0, 15, 49, 43},
                      // Still in force at the new season: day 1's opponent is weakened, and
                      // day 1's end gives him back his points and moves them on.
                      RigCase{"IntoTheNewSeason", 4, 0, 15, 49, 43, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
