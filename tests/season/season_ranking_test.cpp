/*
 * Checks how rankSeason turns league points and kills into an order of ten entries and four
 * championship seeds, and how pickBestRosterSlot chooses the school's one entry. Entries 1 to 9
 * are the league slots and entry 10, SchoolEntry, is the best roster warrior. The order runs from
 * the lowest key at position 1 to the highest at position 10, and the seeds are read from its top.
 * Random draws happen just for ties, so each script lists exactly the ties its keys produce. Where
 * level keys end up depends on the sorting method, and the expected orders hold it to that.
 */
#include "season/season_ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace corvale {
namespace {

// A league and a school whose keys are given: league slot i has keys[i - 1], the school's one
// warrior (roster slot 2) keys[9]. Keys are written as league points and kills.
GameState keyed(const std::array<int, 10>& keys)
{
    // Splits a key into points and kills so that rankingKey puts it together again: 95 becomes 9
    // points and 5 kills, and 9 * 10 + 5 is 95. This works for keys from 0 up.
    GameState s;
    for (int i = 1; i <= LeagueSlots; ++i) {
        s.league[i].name = "League " + std::to_string(i);
        s.league[i].leaguePoints = keys[static_cast<std::size_t>(i - 1)] / 10;
        s.league[i].careerKills = keys[static_cast<std::size_t>(i - 1)] % 10;
    }
    // The other two roster slots stay nameless and so count as empty. The school's entry is then
    // slot 2 without a draw, and the script need only cover the tie for the last seed.
    s.roster[2].name = "Aulus Varro";
    s.roster[2].leaguePoints = keys[9] / 10;
    s.roster[2].careerKills = keys[9] % 10;
    return s;
}

// One set of keys with the order and seeds it must give. The arrays count from 0, so keys[9] is
// the school and order[9] the top of the ranking.
struct RankingCase {
    const char* name;
    std::array<int, 10> keys;
    std::array<int, 10> order;  // rankingOrder(1) to (10)
    int flip;                   // the scripted draw for the 4th/5th tie, 0 = no draw
    std::array<int, 4> seeds;
};

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, OrdersAndSeedsAsTheHeapSortLeavesThem)
{
    const RankingCase& c = GetParam();
    GameState s = keyed(c.keys);
    test::ScriptedRandom rng;
    // The draw is a position in the order, not an entry: 7 keeps the fourth from the top, 6 takes
    // the fifth in his place.
    if (c.flip != 0) rng.expect(6, 7, c.flip);
    const SeasonRanking r = rankSeason(s, rng);
    EXPECT_TRUE(rng.exhausted());
    std::array<int, 10> order{};
    // r.order counts its positions from 1, the expected array from 0.
    for (int p = 1; p <= 10; ++p) order[static_cast<std::size_t>(p - 1)] = r.order[p];
    EXPECT_EQ(order, c.order);
    const std::array<int, 4> seeds = {s.championship.seed1, s.championship.seed2,
                                      s.championship.seed3, s.championship.seed4};
    EXPECT_EQ(seeds, c.seeds);
    const bool seeded = std::find(seeds.begin(), seeds.end(), SchoolEntry) != seeds.end();
    EXPECT_EQ(r.playerSeeded, seeded);
    // A school without a seed must end with no primary slot, which is also what schoolHasContender
    // has to report.
    EXPECT_EQ(s.ludus.primarySlot, seeded ? 2 : 0);
    EXPECT_EQ(schoolHasContender(s), seeded);
}

const std::array<int, 10> AllLevel = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Level keys don't stay in slot order: entry 1 ends on top and entry 10 just below it. Another
// sorting method, even a correct one, could place them differently and change the seeds.
const std::array<int, 10> AllLevelOrder = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
const std::array<int, 10> Rising = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const std::array<int, 10> Identity = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::array<int, 10> Mixed = {120, 95, 95, 60, 95, 40, 30, 20, 10, 95};
// Entries 2, 3, 5 and 10 share 95 and fill positions 6 to 9. The tie runs across the cut after the
// fourth seed, so 3 at position 6 or 5 at position 7 gets it by the draw.
const std::array<int, 10> MixedOrder = {9, 8, 7, 6, 4, 3, 5, 2, 10, 1};
const std::array<int, 10> Fours = {50, 50, 50, 50, 10, 10, 10, 10, 10, 50};
// Here the school stands at position 7 in a five-way tie at 50, so the draw decides whether it is
// seeded at all: 7 seeds entry 10, 6 seeds entry 3 instead.
const std::array<int, 10> FoursOrder = {8, 7, 5, 9, 6, 3, 10, 4, 2, 1};

// The first three seeds are positions 10, 9 and 8 whatever is drawn. A draw takes place just when
// positions 6 and 7 hold equal keys, and it changes nothing but the fourth seed.
INSTANTIATE_TEST_SUITE_P(
    Examples, Ranking,
    ::testing::Values(RankingCase{"AllLevelFifth", AllLevel, AllLevelOrder, 6, {1, 10, 9, 7}},
                      RankingCase{"AllLevelFourth", AllLevel, AllLevelOrder, 7, {1, 10, 9, 8}},
                      RankingCase{"RisingNoDraw", Rising, Identity, 0, {10, 9, 8, 7}},
                      RankingCase{"MixedFifth", Mixed, MixedOrder, 6, {1, 10, 2, 3}},
                      RankingCase{"MixedFourth", Mixed, MixedOrder, 7, {1, 10, 2, 5}},
                      RankingCase{"FoursFifth", Fours, FoursOrder, 6, {1, 2, 4, 3}},
                      RankingCase{"FoursFourth", Fours, FoursOrder, 7, {1, 2, 4, 10}},
                      // The school fifth below the fourth: never seeded, no draw.
                      RankingCase{"SchoolFifthLower",
                                  {90, 80, 70, 60, 10, 10, 10, 10, 10, 50},
                                  {7, 9, 5, 8, 6, 10, 4, 3, 2, 1},
                                  0,
                                  {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RankingKey, LeaguePointsWeighTenKillsOne)
{
    EXPECT_EQ(rankingKey(8, 0), 80);
    // 7 points and 11 kills make 70 + 11 = 81, so enough kills can outweigh a league point.
    EXPECT_EQ(rankingKey(7, 11), 81);
    GameState s = keyed({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.league[3].leaguePoints = 8;  // key 80
    s.league[6].leaguePoints = 7;  // key 81: ranks above
    s.league[6].careerKills = 11;
    s.league[6].seasonKills = 0;
    s.league[3].seasonKills = 40;  // season kills play no part
    // The eight other entries all have key 0, so fourth and fifth are level and one draw is
    // needed.
    test::ScriptedRandom rng{{6, 7, 6}};
    const SeasonRanking r = rankSeason(s, rng);
    EXPECT_EQ(r.keys[3], 80);
    EXPECT_EQ(r.keys[6], 81);
    EXPECT_EQ(s.championship.seed1, 6);
    EXPECT_EQ(s.championship.seed2, 3);
}

// The keys of the three roster slots, the draws expected and the slot chosen, 0 for none.
struct RosterCase {
    const char* name;
    std::array<int, 3> keys;  // -1 = an empty slot
    std::vector<test::ScriptedRandom::Draw> draws;
    int chosen;
};

class SchoolEntryPick : public ::testing::TestWithParam<RosterCase> {};

TEST_P(SchoolEntryPick, TheBestOccupiedSlotATieDrawnAmongTheTied)
{
    const RosterCase& c = GetParam();
    GameState s;
    for (int slot = 1; slot <= 3; ++slot) {
        const int key = c.keys[static_cast<std::size_t>(slot - 1)];
        // The slot keeps its default, nameless state, and that is what makes it empty.
        if (key < 0) continue;
        s.roster[slot].name = "Warrior " + std::to_string(slot);
        s.roster[slot].leaguePoints = key / 10;
        s.roster[slot].careerKills = key % 10;
    }
    test::ScriptedRandom rng;
    for (const auto& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    // The choice is both returned and stored as the primary slot, and the two must agree.
    EXPECT_EQ(pickBestRosterSlot(s, rng), c.chosen);
    EXPECT_EQ(s.ludus.primarySlot, c.chosen);
    EXPECT_TRUE(rng.exhausted());
}

// A tie is drawn from 1 to the number of tied warriors, and the result counts among them, not
// among the slots: with slot 2 empty, a 2 means slot 3. A lone warrior with key 0 must still be
// chosen, so a key of 0 can't stand for an empty slot.
INSTANTIATE_TEST_SUITE_P(
    Roster, SchoolEntryPick,
    ::testing::Values(RosterCase{"TieFirst", {30, 30, 12}, {{1, 2, 1}}, 1},
                      RosterCase{"TieSecond", {30, 30, 12}, {{1, 2, 2}}, 2},
                      RosterCase{"OneBestNoDraw", {12, 45, 30}, {}, 2},
                      RosterCase{"AllZeroOneEmptyFirst", {0, -1, 0}, {{1, 2, 1}}, 1},
                      RosterCase{"AllZeroOneEmptySecond", {0, -1, 0}, {{1, 2, 2}}, 3},
                      RosterCase{"AllZeroThree", {0, 0, 0}, {{1, 3, 3}}, 3},
                      RosterCase{"LoneWarriorKeyZero", {-1, -1, 0}, {}, 3},
                      RosterCase{"Nobody", {-1, -1, -1}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ranking, WithoutAWarriorTheSchoolIsNeverSeeded)
{
    GameState s = keyed({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.roster[2] = RosterWarrior{};  // no warrior at all
    s.roster[2].leaguePoints = 90;  // an emptied slot's leftovers count for nothing
    // A leftover choice that the ranking must reset, or an empty slot would pass for a contender.
    s.ludus.primarySlot = 2;
    test::ScriptedRandom rng{{6, 7, 7}};
    const SeasonRanking r = rankSeason(s, rng);
    EXPECT_EQ(r.bestRosterSlot, 0);
    // The school still takes its place among the ten entries, with a key below the 0 of the league
    // warriors.
    EXPECT_EQ(r.keys[SchoolEntry], NoEntryKey);
    EXPECT_EQ(r.order[1], SchoolEntry);  // below every league warrior
    EXPECT_FALSE(r.playerSeeded);
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_FALSE(schoolHasContender(s));
    for (int seed :
         {s.championship.seed1, s.championship.seed2, s.championship.seed3, s.championship.seed4}) {
        // Within 1 to 9 no seed is the school's 10, and none is left unset at 0.
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 9);
    }
}

TEST(Ranking, AnInjuredOrAwayWarriorIsRankedLikeAnyOther)
{
    GameState s = keyed({10, 10, 10, 10, 10, 10, 10, 10, 10, 200});
    s.roster[2].injury = "Broken Leg";
    s.roster[2].injuryPercent = 40;
    s.roster[2].daysAway = 5;
    // The nine league warriors are level at 10 behind him, so the last seed needs a draw.
    test::ScriptedRandom rng{{6, 7, 6}};
    rankSeason(s, rng);
    EXPECT_EQ(s.championship.seed1, SchoolEntry);
    EXPECT_EQ(s.ludus.primarySlot, 2);
}

// Records no season produces (a damaged save the load let through once) still rank: the
// school's entry is the best of its warriors whatever the sign of the keys, and a key past
// 32 bits neither wraps nor drops its warrior from the seeds.
TEST(Ranking, RecordsNoSeasonProducesNeitherCrashNorWrap)
{
    GameState s = keyed({10, 10, 10, 10, 10, 10, 10, 10, 10, 0});
    s.roster[1].name = "Titus Calvus";
    s.roster[1].leaguePoints = -7;
    s.roster[2].leaguePoints = -3;  // the better of two negative keys
    s.roster[3].name = "Gnaeus Rufus";
    s.roster[3].leaguePoints = -40'000'000;
    // Ten times the points is more than 2,147,483,647, the most a signed 32-bit integer holds.
    s.league[4].leaguePoints = 300'000'000;  // 3,000,000,000: beyond a 32-bit key
    test::ScriptedRandom rng{{6, 7, 6}};
    const SeasonRanking r = rankSeason(s, rng);
    // The three keys are -70, -30 and -400,000,000. A search that started from a best of 0 would
    // find nobody.
    EXPECT_EQ(r.bestRosterSlot, 2);
    EXPECT_EQ(r.keys[4], 3'000'000'000LL);
    EXPECT_EQ(r.keys[SchoolEntry], -30);
    EXPECT_EQ(s.championship.seed1, 4);
    EXPECT_FALSE(r.playerSeeded);
}

}  // namespace
}  // namespace corvale
