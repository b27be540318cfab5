/*
 * Checks the figures and texts of the report after a match, the clean-up when it is closed, and
 * the funeral notice. Hit lists give the highest and average damage, which boxScoreTexts sets
 * beside the hit rate in labelled lines. closeBoxScore then resets what the match left behind and
 * wears the weapon by a scripted draw. The funeral tests follow the names of victim and killer
 * through the day log.
 */
#include "match/box_score_rules.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Hits are stored from slot 1 up; slot 0 is left alone.
HitList listOf(std::initializer_list<int> hits)
{
    HitList l;
    int i = 1;
    for (int h : hits) l[i++] = h;
    return l;
}

struct AverageCase {
    const char* name;
    std::vector<int> hits;
    const char* highest;
    const char* average;
};

class HitFigures : public ::testing::TestWithParam<AverageCase> {};

TEST_P(HitFigures, HighestAndAverage)
{
    HitList l;
    int i = 1;
    for (int h : GetParam().hits) l[i++] = h;
    EXPECT_EQ(maxArray(l), GetParam().highest);
    EXPECT_EQ(averageArray(l), GetParam().average);
}

// A zero counts as an empty slot, not as a hit: 4, 0, 6 averages 10 / 2 = 5. Halves round to the
// even digit, so 29 / 4 = 7.25 gives 7.2 and 31 / 4 = 7.75 gives 7.8. A whole average has no
// decimal, and an empty list gives 0.
INSTANTIATE_TEST_SUITE_P(Match, HitFigures,
                         ::testing::Values(AverageCase{"none", {}, "0", "0"},
                                           AverageCase{"three", {3, 8, 5}, "8", "5.3"},
                                           AverageCase{
                                               "half_to_even_down", {7, 7, 8, 7}, "8", "7.2"},
                                           AverageCase{"half_to_even_up", {7, 8, 8, 8}, "8", "7.8"},
                                           AverageCase{"whole", {12, 12}, "12", "12"},
                                           AverageCase{"zeros_between", {4, 0, 6}, "6", "5"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
    const char* name;
    int hits, attacks;
    const char* text;
};

class HitRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(HitRate, WrittenLikeABattingAverage)
{
    EXPECT_EQ(calcActualWin(GetParam().hits, GetParam().attacks), GetParam().text);
}

// No attacks at all gives 1.000, which avoids a division by zero. Below one the leading zero is
// dropped, and the third decimal rounds half to even: 1 / 16 = 0.0625 gives .062.
INSTANTIATE_TEST_SUITE_P(
    Match, HitRate,
    ::testing::Values(RateCase{"none_of_none", 0, 0, "1.000"}, RateCase{"all", 4, 4, "1.000"},
                      RateCase{"half", 1, 2, ".500"}, RateCase{"quarter", 1, 4, ".250"},
                      RateCase{"third", 1, 3, ".333"},
                      RateCase{"sixteenth_half_to_even", 1, 16, ".062"},
                      RateCase{"nothing", 0, 5, ".000"}, RateCase{"three_quarters", 3, 4, ".750"},
                      RateCase{"two_thirds", 2, 3, ".667"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxScore, ReportTexts)
{
    GameState s;
    s.calendar.day = 18;
    s.calendar.season = 15;
    s.dayLedger.attendance = 134567;
    s.boxScore.playerName = "Aulus Varro";
    s.boxScore.playerWinner = 1;
    s.boxScore.playerHits = 3;
    s.boxScore.playerAttacks = 4;
    s.boxScore.playerHitDamage = listOf({3, 8, 5});
    s.match.influenceGained = 2;
    const BoxScoreTexts t = boxScoreTexts(s);
    EXPECT_EQ(t.heading, "Match #18 - Season 15     Attendance: 134,567");
    EXPECT_TRUE(t.playerWinner);
    EXPECT_FALSE(t.opponentWinner);
    EXPECT_EQ(t.playerHits, "Hits Landed/Attacks: 3/4");
    EXPECT_EQ(t.playerRate, "Hit Percentage: .750");
    EXPECT_EQ(t.playerHighest, "Highest Damage: 8");
    EXPECT_EQ(t.playerAverage, "Average Damage: 5.3");
    // The opponent's side was left unset, so his lines show what a fighter without attacks gets.
    EXPECT_EQ(t.opponentHits, "Hits Landed/Attacks: 0/0");
    EXPECT_EQ(t.opponentRate, "Hit Percentage: 1.000");
    EXPECT_EQ(t.opponentHighest, "Highest Damage: 0");
    EXPECT_TRUE(t.influenceShown);
    EXPECT_EQ(t.influence, "+2");
    // No influence hides the field and empties its text, so "+0" is not shown.
    s.match.influenceGained = 0;
    EXPECT_FALSE(boxScoreTexts(s).influenceShown);
    EXPECT_EQ(boxScoreTexts(s).influence, "");
}

TEST(BoxScore, ClosingClearsTheLeftoversAndWearsTheWeapon)
{
    GameState s;
    test::makeFighters(s);
    s.dayLedger.battleAttitude = 3;
    s.match.playerBleeding = 4;
    s.match.upgradeHitBonus = 6;
    RosterWarrior& w = s.roster[1];
    w.weaponName = "Mace";
    w.weaponDurability = 2;
    // The draw is the wear itself: a 1 takes the durability from 2 to 1 and the weapon stays.
    test::ScriptedRandom rng{{1, 2, 1}};
    closeBoxScore(s, rng);
    // The attitude goes back to 2, the middle value, and not to 0 like the other leftovers.
    EXPECT_EQ(s.dayLedger.battleAttitude, 2);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.match.upgradeHitBonus, 0);
    EXPECT_EQ(w.weaponDurability, 1);
    EXPECT_EQ(w.weaponName, "Mace");
    // A 2 takes the durability from 1 to -1: it is not held at zero. The worn-out weapon loses its
    // name, and the empty name is what makes the next call skip the draw.
    rng.expect(1, 2, 2);
    closeBoxScore(s, rng);
    EXPECT_EQ(w.weaponDurability, -1);
    EXPECT_EQ(w.weaponName, "");
    closeBoxScore(s, rng);    // unarmed: no wear drawn
    s.ludus.primarySlot = 0;  // the fighter died: nothing to wear
    closeBoxScore(s, rng);
    EXPECT_TRUE(rng.exhausted());
}

TEST(Funeral, NoticeNamesAsStored)
{
    GameState s;
    s.dayLog.victimName = "Brutus Kane";
    s.dayLog.killerName = "Aulus Varro";
    EXPECT_EQ(
        funeralText(s),
        "Warrior Brutus Kane was tragically killed in an arena match against Aulus Varro. The league "
        "mourns at his passing, and pauses for a moment of silence to acknowledge the death of this "
        "brave fighter.");
}

TEST(Funeral, ALeagueDeathKeepsThePendingNoticeOfThePlayersMatch)
{
    GameState s;
    // Both recording functions take the killer first and the victim second.
    recordArenaDeath(s, "Aulus Varro", "Brutus Kane");
    // The last argument says that a notice from the player's match is pending; the league death
    // then leaves the stored names alone.
    recordLeagueMatchDeath(s, "Other Killer", "Other Victim", true);
    EXPECT_EQ(s.dayLog.victimName, "Brutus Kane");
    EXPECT_EQ(s.dayLog.killerName, "Aulus Varro");
}

// With false as the last argument, a later death overwrites the names of an earlier one.
// deathToday is a flag and not a count, so two deaths still leave it at 1.
TEST(Funeral, WithoutANoticeFromThePlayersMatchTheDaysLastLeagueDeathNamesIt)
{
    GameState s;
    recordLeagueMatchDeath(s, "First Killer", "First Victim", false);
    recordLeagueMatchDeath(s, "Second Killer", "Second Victim", false);
    EXPECT_EQ(s.dayLog.victimName, "Second Victim");
    EXPECT_EQ(s.dayLog.killerName, "Second Killer");
    EXPECT_EQ(s.dayLog.deathToday, 1);
}

}  // namespace
}  // namespace corvale
