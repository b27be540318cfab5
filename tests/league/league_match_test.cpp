/*
 * Plays league matches through simmat with scripted draws and checks the result line, the records,
 * the bets and the day log. A match starts with an injury roll, which leads either to a forfeit or
 * to a fight decided by rating plus bonus; a fight then has a death roll, and a result without a
 * death has a news roll. The small draw builders mirror these stages and are joined in that order.
 * Later tests play several matches with one LeagueDay, since the news and the funeral notice
 * depend on what happened earlier the same day.
 */
#include "league/league_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league_fixture.h"
#include "match/attack_contract.h"
#include "state/favour_names.h"
#include "support/favours_and_traits.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using Draw = test::ScriptedRandom::Draw;

// Match 1 is Warrior1 (rating 164) against Warrior2 (rating 168): Warrior1 is the underdog.
std::vector<Draw> fought(int injuryRoll, int bonusA, int bonusB)
{
    // An injury roll of 41 or more leads to a fight. Each bonus is added to that side's rating,
    // and the higher sum wins.
    return {{1, 1000, injuryRoll}, {50, 300, bonusA}, {50, 300, bonusB}};
}
std::vector<Draw> plain(int newsRoll)
{
    // The first roll, 500, spares the loser's life; the second decides whether the result makes
    // the news.
    return {{1, 1000, 500}, {1, 1000, newsRoll}};
}
// A forfeit: the injury roll, the candidate roll, then the injury (name 7, band 1, 6 %, 2 days).
std::vector<Draw> forfeit(int candidateRoll, int newsRoll)
{
    // 40 is still low enough for a forfeit. No bonus or death roll follows, so the news roll comes
    // straight after the injury's own draws.
    return {{1, 1000, 40}, {1, 1000, candidateRoll}, {1, 119, 7}, {1, 100, 60}, {3, 8, 6},
            {2, 6, 2},     {1, 1000, newsRoll}};
}
// The left list is taken by value, so it can grow without changing the caller's. Order matters:
// the right-hand draws must be those of the later stage.
std::vector<Draw> operator+(std::vector<Draw> a, const std::vector<Draw>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
void script(test::ScriptedRandom& rng, const std::vector<Draw>& draws)
{
    for (const Draw& d : draws) rng.expect(d.lo, d.hi, d.value);
}

// A null setup keeps the fixture's league as it is. An empty newsKind means that the result must
// not make the news.
struct MatchCase {
    const char* name;
    void (*setup)(GameState&);
    std::vector<Draw> draws;
    std::string result;
    bool upset;
    int winner, loser;  // league slots
    std::string newsKind;
};

class LeagueMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LeagueMatch, DecidesTheRowAndTheRecords)
{
    const MatchCase& c = GetParam();
    GameState s = test::leagueDay();
    if (c.setup) c.setup(s);
    const TextLists lists = test::fixtureLists();
    test::ScriptedRandom rng;
    script(rng, c.draws);
    LeagueDay day;
    const LeagueMatchLine line = simmat(s, rng, lists, 1, day);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(line.result, c.result);
    EXPECT_EQ(line.upset, c.upset);
    EXPECT_EQ(line.wager, "");
    EXPECT_EQ(s.league[c.winner].leaguePoints, 1);
    EXPECT_EQ(s.league[c.winner].seasonWins, 1);
    EXPECT_EQ(s.league[c.winner].careerWins, 1);
    EXPECT_EQ(s.league[c.loser].seasonLosses, 1);
    EXPECT_EQ(s.league[c.loser].careerLosses, 1);
    EXPECT_EQ(s.dayLog.newsKind, c.newsKind);
    if (!c.newsKind.empty()) {
        EXPECT_EQ(s.dayLog.winnerName, s.league[c.winner].name);
        EXPECT_EQ(s.dayLog.loserName, s.league[c.loser].name);
    }
}

void injureWarrior1(GameState& s)
{
    LeagueWarrior& w = s.league[1];
    w.injury = "Sprained Wrist";
    w.injuryDays = 3;
}
void oneBelow(GameState& s)
{
    // Gives Warrior1 three stats of 42 and one of 41, a rating of 167 against 168, the smallest
    // gap that still makes him the underdog.
    s.league[1].durability = s.league[2].durability - 1;
    s.league[1].strength = s.league[1].speed = s.league[1].agility = s.league[2].strength;
}
void equalRatings(GameState& s)
{
    s.league[1].strength = s.league[1].speed = s.league[1].agility = s.league[1].durability = 42;
}

// With 100 each, 264 loses to 268; with 200 against 100, 364 beats 268 and is an upset. News needs
// a roll below 200, so 199 makes it and 200 does not. A candidate roll up to 500 picks side A for
// the injury and 501 picks side B, but a candidate who is already hurt fights instead. 164 + 104
// and 168 + 100 both make 268, and such a tie starts again at the injury roll, so the second round
// can end in a forfeit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueMatch,
    ::testing::Values(
        MatchCase{"FavouriteWinsQuietly", nullptr, fought(41, 100, 100) + plain(200),
                  "Warrior2 defeated Warrior1", false, 2, 1, ""},
        MatchCase{"NewsOnADrawBelow200", nullptr, fought(500, 100, 100) + plain(199),
                  "Warrior2 defeated Warrior1", false, 2, 1, "win"},
        MatchCase{"UnderdogWinsAnUpset", nullptr, fought(500, 200, 100) + plain(1),
                  "Warrior1 defeated Warrior2", true, 1, 2, "win"},
        MatchCase{"UpsetByOnePoint", oneBelow, fought(500, 101, 99) + plain(999),
                  "Warrior1 defeated Warrior2", true, 1, 2, ""},
        MatchCase{"NoUpsetOnEqualRatings", equalRatings, fought(500, 101, 99) + plain(999),
                  "Warrior1 defeated Warrior2", false, 1, 2, ""},
        MatchCase{"HealthyCandidateForfeits", nullptr, forfeit(500, 199),
                  "Warrior1 was injured and forfeits to Warrior2!", false, 2, 1, "wininj"},
        MatchCase{"ForfeitOfTheFavouriteIsAnUpset", nullptr, forfeit(501, 200),
                  "Warrior2 was injured and forfeits to Warrior1!", true, 1, 2, ""},
        MatchCase{"InjuredCandidateFights", injureWarrior1,
                  std::vector<Draw>{{1, 1000, 1}, {1, 1000, 1}, {50, 300, 300}, {50, 300, 50}} +
                      plain(999),
                  "Warrior1 defeated Warrior2", true, 1, 2, ""},
        MatchCase{"ATieIsFoughtAgainFromTheInjuryRoll", nullptr,
                  fought(500, 104, 100) + forfeit(501, 999),
                  "Warrior2 was injured and forfeits to Warrior1!", true, 1, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeagueMatch, AForfeitCutsTheInjuredWarriorsStatsByWhatItRecords)
{
    GameState s = test::leagueDay();
    s.league[1].strength = 25;
    const TextLists lists = test::fixtureLists();
    test::ScriptedRandom rng;
    script(rng, forfeit(1, 999));
    LeagueDay day;
    // Candidate roll 1 picks Warrior1. Each loss is rounded once and recorded, and the stat falls
    // by that same whole number, which is what makes an exact cure possible.
    simmat(s, rng, lists, 1, day);
    const LeagueWarrior& w = s.league[1];
    EXPECT_EQ(w.injury, "Injury7");
    EXPECT_EQ(w.injuryPercent, 6);
    EXPECT_EQ(w.injuryDays, 2);
    EXPECT_EQ(w.injuryStrengthLoss, 2);  // 1.5 rounds to 2
    EXPECT_EQ(w.strength, 23);           // 25 - 2: the cure gives back exactly 2
    EXPECT_EQ(w.injurySpeedLoss, 2);     // 41 x 6 % = 2.46
    EXPECT_EQ(w.speed, 39);
    EXPECT_EQ(w.intangibles, 50);
}

TEST(LeagueMatch, TheStakeIsSettledWithTheResult)
{
    GameState s = test::leagueDay();
    s.ludus.gold = 1000;
    s.rivalMatches[1].betSide = 1;
    s.rivalMatches[1].betAmount = 250;
    s.rivalMatches[1].oddsA = "3 to 1";
    const TextLists lists = test::fixtureLists();
    test::ScriptedRandom rng;
    script(rng, fought(500, 200, 100) + plain(999));
    LeagueDay day;
    // At 3 to 1 a stake of 250 adds 750 to the gold. The stake itself is not added on top, so 1000
    // becomes 1750.
    EXPECT_EQ(simmat(s, rng, lists, 1, day).wager, "Wager won! + 750 Gold");
    EXPECT_DOUBLE_EQ(s.ludus.gold, 1750);
}

// A death of the loser of match m (side B beaten by side A, who is stronger here), with the
// successor's draws: first name 5, surname 6, age 18, attributes 30-34, potential 60.
std::vector<Draw> death()
{
    // The death roll of 3 kills. No news roll follows, because a death is news without one; the
    // successor's draws come next.
    return {{1, 1000, 500}, {50, 300, 300}, {50, 300, 50}, {1, 1000, 3}, {1, 207, 5},
            {1, 223, 6},    {17, 21, 18},   {25, 85, 30},  {25, 85, 31}, {25, 85, 32},
            {25, 85, 33},   {25, 85, 34},   {25, 85, 60}};
}

// Both `dead` and `heir` refer to league slot 2, so after simmat they show the successor. The old
// record has to be read from the memorial.
TEST(LeagueDeath, WritesTheMemorialTheSuccessorAndTheKillersRecord)
{
    GameState s = test::leagueDay();
    LeagueWarrior& dead = s.league[2];
    dead.careerWins = 7;
    dead.careerLosses = 4;
    dead.careerKills = 1;
    dead.leaguePoints = 9;
    dead.seasonWins = 3;
    dead.injury = "Cut";
    dead.injuryDays = 4;
    dead.injuryPercent = 5;
    dead.injuryStrengthLoss = 2;
    s.headToHead[1][2] = {3, 1};
    s.headToHead[3][2] = {0, 2};
    s.headToHead[1][3] = {5, 5};
    test::setFavour(s, FavourSpoilsOfWar);
    s.ludus.gold = 100;
    const TextLists lists = test::fixtureLists();
    test::ScriptedRandom rng;
    script(rng, death());
    LeagueDay day;
    const LeagueMatchLine line = simmat(s, rng, lists, 1, day);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(line.result, "Warrior2 was KILLED and Warrior1 wins!");
    EXPECT_TRUE(line.upset);
    // The favour pays 1000 for the kill, on top of the 100 he had.
    EXPECT_DOUBLE_EQ(s.ludus.gold, 1100);
    const MemorialEntry& m = s.memorial[1];
    EXPECT_EQ(m.name, "Warrior2");
    EXPECT_EQ(m.careerWins, 7);
    // Still 4: the fatal defeat is not added to the career losses before they are copied to the
    // memorial.
    EXPECT_EQ(m.careerLosses, 4);
    EXPECT_EQ(m.careerKills, 1);
    EXPECT_EQ(m.fate, "Killed in Battle");
    const LeagueWarrior& heir = s.league[2];
    EXPECT_EQ(heir.name, "First5 Sur6");
    EXPECT_EQ(heir.age, 18);
    EXPECT_EQ(heir.strength, 30);
    EXPECT_EQ(heir.durability, 33);
    EXPECT_EQ(heir.intangibles, 34);
    EXPECT_EQ(heir.potential, 60);
    EXPECT_EQ(heir.portrait, 2);
    EXPECT_EQ(heir.injury, "Healthy");
    EXPECT_EQ(heir.injuryDays, 0);
    EXPECT_EQ(heir.injuryPercent, 0);
    EXPECT_EQ(heir.injuryStrengthLoss, 0);
    EXPECT_EQ(heir.leaguePoints, 0);
    EXPECT_EQ(heir.seasonWins + heir.seasonLosses + heir.careerWins + heir.careerKills, 0);
    // Each warrior's history against slot 2 is wiped, as it belonged to the dead man. Pairs
    // without that slot, such as 1 and 3, keep theirs.
    EXPECT_EQ(s.headToHead[1][2], HeadToHead{});
    EXPECT_EQ(s.headToHead[3][2], HeadToHead{});
    EXPECT_EQ(s.headToHead[1][3], (HeadToHead{5, 5}));
    const LeagueWarrior& killer = s.league[1];
    // A kill is worth two league points where a plain win gives one, yet it counts as a single
    // win.
    EXPECT_EQ(killer.leaguePoints, 2);
    EXPECT_EQ(killer.seasonWins, 1);
    EXPECT_EQ(killer.careerWins, 1);
    EXPECT_EQ(killer.seasonKills, 1);
    EXPECT_EQ(killer.careerKills, 1);
    EXPECT_EQ(s.dayLog.newsKind, "kill");
    EXPECT_EQ(s.dayLog.winnerName, "Warrior1");
    EXPECT_EQ(s.dayLog.loserName, "Warrior2");
    EXPECT_EQ(s.dayLog.deathToday, 1);
    EXPECT_EQ(s.dayLog.killerName, "Warrior1");
    EXPECT_EQ(s.dayLog.victimName, "Warrior2");
}

// Each of matches 1-4 ends in a death of side B, or in a plain result with a news draw below
// 200, as the day's sequence asks.
struct Day {
    GameState s = test::leagueDay();
    TextLists lists = test::fixtureLists();
    test::ScriptedRandom rng;
    // Shared by all matches of one Day object, so that a later match knows of the deaths before
    // it. A new Day starts with none.
    LeagueDay day;
    Day()
    {
        // Side A has the odd slot in every match. The extra 100 makes him the favourite, and with
        // bonuses of 300 against 50 he wins without a tie.
        for (int slot = 1; slot <= LeagueSlots; slot += 2) s.league[slot].strength += 100;
    }
    void deathIn(int m)
    {
        script(rng, death());
        simmat(s, rng, lists, m, day);
    }
    void newsIn(int m)
    {
        script(rng, fought(500, 300, 50) + plain(1));
        simmat(s, rng, lists, m, day);
    }
};

// In a 2kill the name fields change meaning: winnerName holds the second victim and loserName the
// first. A third death leaves that pair alone, while the funeral notice moves on to Warrior6.
TEST(LeagueNews, TwoDeathsMakeA2KillNamingTheLastKilledFirst)
{
    Day d;
    d.deathIn(1);
    d.deathIn(2);
    EXPECT_EQ(d.s.dayLog.newsKind, "2kill");
    EXPECT_EQ(d.s.dayLog.winnerName, "Warrior4");
    EXPECT_EQ(d.s.dayLog.loserName, "Warrior2");
    EXPECT_EQ(d.s.dayLog.victimName, "Warrior4");  // the funeral names the last death
    d.deathIn(3);
    EXPECT_EQ(d.s.dayLog.newsKind, "2kill");
    EXPECT_EQ(d.s.dayLog.winnerName, "Warrior4");
    EXPECT_EQ(d.s.dayLog.loserName, "Warrior2");
    EXPECT_EQ(d.s.dayLog.victimName, "Warrior6");
}

// The news of match 2 replaces the first kill, so at the third match there is no kill left in the
// log to pair with.
TEST(LeagueNews, APlainResultBetweenDeathsMakesTheNextDeathAKillAgain)
{
    Day d;
    d.deathIn(1);
    d.newsIn(2);
    EXPECT_EQ(d.s.dayLog.newsKind, "win");
    EXPECT_EQ(d.s.dayLog.winnerName, "Warrior3");
    d.deathIn(3);
    EXPECT_EQ(d.s.dayLog.newsKind, "kill");
    EXPECT_EQ(d.s.dayLog.winnerName, "Warrior5");
    EXPECT_EQ(d.s.dayLog.loserName, "Warrior6");
}

// The log keeps its news overnight, so its kind alone can't show that a death was today's. Without
// the LeagueDay, the old victim would be paired with Warrior8.
TEST(LeagueNews, AKillLeftFromAnEarlierDayLeavesTodaysFirstDeathAKill)
{
    for (const char* kind : {"kill", "2kill"}) {
        Day d;
        d.s.dayLog.newsKind = kind;
        d.s.dayLog.winnerName = "Old Killer";
        d.s.dayLog.loserName = "Old Victim";
        d.deathIn(4);
        EXPECT_EQ(d.s.dayLog.newsKind, "kill") << kind;
        EXPECT_EQ(d.s.dayLog.winnerName, "Warrior7") << kind;
        EXPECT_EQ(d.s.dayLog.loserName, "Warrior8") << kind;
    }
}

// The player's own match comes first and owns the notice. With playersNotice set, neither league
// death may replace its two names.
TEST(LeagueFuneral, ANoticeFromThePlayersMatchKeepsItsNames)
{
    Day d;
    recordArenaDeath(d.s, "Aulus Varro", "Brutus Kane");
    d.day.playersNotice = true;
    d.deathIn(1);
    d.deathIn(2);
    EXPECT_EQ(d.s.dayLog.victimName, "Brutus Kane");
    EXPECT_EQ(d.s.dayLog.killerName, "Aulus Varro");
    EXPECT_EQ(d.s.dayLog.deathToday, 1);
}

}  // namespace
}  // namespace corvale
