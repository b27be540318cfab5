/*
 * Checks how a retiring warrior leaves the game: the odds of entering the Hall, the wording of the
 * notice, the Hall and Memorial entries, and what becomes of his slot. The fixture fills one
 * roster slot and one league slot, and the tests change that state or work on copies of it.
 * Scripted draws pin down the order and ranges in which random numbers are asked for; seeded ones
 * serve where the result must hold whatever is drawn. The roster path empties the slot, while the
 * league path puts a newly drawn successor in it.
 */
#include "personnel/retirement.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale::test {
namespace {

// The roll enters when it is no higher than the limit for the wins: none at 49, 300 from 50 to 65,
// 500 from 66 to 80, 800 from 81 to 100, and the full 1000 at 101. Both sides of each step are
// tried, so 65 wins with a roll of 301 fail while 66 wins with 500 succeed.
TEST(HallOdds, ByCareerWinsAndRoll)
{
    struct Case {
        int wins, roll;
        bool enters;
    };
    for (const Case c :
         {Case{49, 1, false}, Case{50, 300, true}, Case{50, 301, false}, Case{65, 300, true},
          Case{65, 301, false}, Case{66, 500, true}, Case{66, 501, false}, Case{80, 500, true},
          Case{80, 501, false}, Case{81, 800, true}, Case{81, 801, false}, Case{100, 800, true},
          Case{100, 801, false}, Case{101, 1000, true}}) {
        EXPECT_EQ(entersHall(c.wins, c.roll), c.enters) << c.wins << " " << c.roll;
    }
}

// Head-to-head records are indexed by roster slot, then league slot. Roster slot 2's row and
// league slot 4's column are filled so that their clearing can be seen; {5, 5} at [1][1] and {1,
// 1} at [1][5] lie outside both and must survive.
struct Retirement : ::testing::Test {
    GameState state;
    TextLists lists = fixtureLists();

    void SetUp() override
    {
        RosterWarrior& w = state.roster[2];
        w.name = "Gaius Varro";
        w.age = 44;
        w.seasonWins = 12;
        w.seasonLosses = 3;
        w.seasonKills = 1;
        // Seventy wins fall in the band whose limit is 500, so the roll alone decides between the
        // Hall and an ordinary retirement.
        w.careerWins = 70;
        w.careerLosses = 30;
        w.careerKills = 9;
        w.injury = "Broken Rib";
        w.injuryPercent = 20;
        w.weaponName = "Mace";
        w.energy = 30;
        w.salary = 400;
        w.contractSeasons = 1;
        for (HeadToHead& h : state.headToHead[2]) h = {2, 1};
        state.headToHead[1][1] = {5, 5};

        LeagueWarrior& l = state.league[4];
        l.name = "Old Brennus";
        l.portrait = 55;
        l.age = 52;
        l.seasonWins = 8;
        l.seasonLosses = 6;
        l.seasonKills = 2;
        // At 120 wins even the highest roll enters the Hall; the test of the other endings lowers
        // this to 49.
        l.careerWins = 120;
        l.careerLosses = 60;
        l.careerKills = 20;
        l.leaguePoints = 17;
        l.injury = "Cracked Skull";
        l.injuryPercent = 40;
        l.injuryDays = 6;
        l.injuryStrengthLoss = 3;
        for (int r = 1; r <= 3; ++r) state.headToHead[r][4] = {3, 2};
        state.headToHead[1][5] = {1, 1};
    }
};

// Admission to the Hall outranks the injury: the first case has the injury flag set, yet its
// notice leaves the injury sentence out. Without the Hall, the flag decides whether that sentence
// stands before the thanks.
TEST_F(Retirement, RosterNoticeEndings)
{
    const std::string opening =
        "Gaius Varro announced his retirement from the Zoduzuva league today, with a record of "
        "12-3-1. ";
    const std::string thanks =
        "The warrior thanked his manager and all of his supporters, and wished the current crop "
        "of active fighters the best of luck in their careers.";
    struct Case {
        int roll;
        int injury;
        std::string text;
        const char* fate;
    };
    for (const Case& c :
         {Case{500, 1,
               opening + thanks +
                   " It was decided by the Arenamasters that the warrior has also qualified for "
                   "entrance into the Hall of Champions, due to his spectacular career "
                   "performance!",
               "Retired Champion"},
          Case{501, 1,
               opening +
                   "He said that injuries he sustained in combat have persisted, and will prevent "
                   "him from returning to the arena. " +
                   thanks,
               "Retired"},
          Case{501, 0, opening + thanks, "Retired"}}) {
        SCOPED_TRACE(c.roll);
        // Every case retires the same man from a fresh copy; on a shared state slot 2 would
        // already be empty after the first one.
        GameState s = state;
        s.ui.retirementForInjury = c.injury;
        // The only draw is the Hall roll, from 1 to 1000: with 70 wins, 500 just enters and 501
        // just misses.
        ScriptedRandom rng{{1, 1000, c.roll}};
        const RetirementNotice n = retireRosterWarrior(s, rng, 2);
        EXPECT_TRUE(n.shown);
        EXPECT_EQ(n.text, c.text);
        // The flag serves a single notice and is cleared by it, even when the Hall text took the
        // place of the injury sentence.
        EXPECT_EQ(s.ui.retirementForInjury, 0);
        // The Memorial takes him in all cases, with his career record and a fate that tells
        // whether he reached the Hall.
        EXPECT_EQ(s.memorial[1], (MemorialEntry{"Gaius Varro", 70, 30, 9, c.fate}));
        const bool hall = c.roll == 500;
        EXPECT_EQ(n.hallEntry, hall ? 1 : 0);
        // The Hall entry ends in his age, 44, where the Memorial entry has the fate.
        EXPECT_EQ(s.hall[1], hall ? (HallEntry{"Gaius Varro", 70, 30, 9, 44}) : HallEntry{});
        // The slot is emptied; the others are untouched.
        const RosterWarrior& w = s.roster[2];
        EXPECT_TRUE(w.isEmpty());
        EXPECT_EQ(w.careerWins, 0);
        EXPECT_EQ(w.seasonWins, 0);
        // An emptied slot goes back to its resting values, which are not all zero: energy 100 and
        // the injury text "Healthy".
        EXPECT_EQ(w.energy, 100);
        EXPECT_EQ(w.injury, "Healthy");
        EXPECT_EQ(w.injuryPercent, 0);
        EXPECT_EQ(w.weaponName, "");
        for (const HeadToHead& h : s.headToHead[2]) EXPECT_EQ(h, HeadToHead{});
        EXPECT_EQ(s.headToHead[1][1], (HeadToHead{5, 5}));
    }
}

// With no free entry left, both lists overwrite entry 1 and leave the others alone. Once there are
// gaps, the lowest free entry is taken instead.
TEST_F(Retirement, FullListsTakeEntryOne)
{
    for (int k = 1; k <= HallSlots; ++k) {
        state.hall[k] = {"Member " + std::to_string(k), 1, 1, 1, 40};
        state.memorial[k] = {"Fallen " + std::to_string(k), 1, 1, 1, "Killed in Battle"};
    }
    // With 101 wins even a roll of 1000 enters, so the full Hall is certain to be written to.
    state.roster[2].careerWins = 101;
    const GameState before = state;
    ScriptedRandom rng{{1, 1000, 1000}};
    retireRosterWarrior(state, rng, 2);
    EXPECT_EQ(state.hall[1].name, "Gaius Varro");
    EXPECT_EQ(state.memorial[1].name, "Gaius Varro");
    for (int k = 2; k <= HallSlots; ++k) {
        EXPECT_EQ(state.hall[k], before.hall[k]);
        EXPECT_EQ(state.memorial[k], before.memorial[k]);
    }
    // With free entries 7 and 20, the next member goes to 7.
    state.hall[7] = HallEntry{};
    state.hall[20] = HallEntry{};
    EXPECT_EQ(placeHallEntry(state, "Kaeso", 1, 2, 3, 30), 7);
}

// A repeat of an entry already in the Hall is refused, and 0 comes back in place of an entry
// number. A different age alone, 45 for 44, is enough to make it a new entry.
TEST_F(Retirement, AnEqualHallEntryIsNotPlacedTwice)
{
    EXPECT_EQ(placeHallEntry(state, "Gaius Varro", 70, 30, 9, 44), 1);
    EXPECT_EQ(placeHallEntry(state, "Gaius Varro", 70, 30, 9, 44), 0);
    EXPECT_EQ(placeHallEntry(state, "Gaius Varro", 70, 30, 9, 45), 2);
}

// Roster slot 1 is empty in the fixture, and 0 and 4 lie outside the three slots. The script holds
// no draws, so a notice for nobody has to end before any roll.
TEST_F(Retirement, NoticeForNobodyChangesNothingButTheInjuryFlag)
{
    state.ui.retirementForInjury = 1;
    GameState expected = state;
    expected.ui.retirementForInjury = 0;
    ScriptedRandom none;
    for (int slot : {0, 1, 4}) {
        EXPECT_FALSE(retireRosterWarrior(state, none, slot).shown);
        EXPECT_EQ(state, expected);
        // The call has just cleared the flag, so it is raised again; otherwise the next slot could
        // not show the clearing.
        state.ui.retirementForInjury = 1;
    }
    for (int slot : {0, 10}) {
        EXPECT_FALSE(retireLeagueWarrior(state, none, lists, slot).shown);
        EXPECT_EQ(state, expected);
        state.ui.retirementForInjury = 1;
    }
}

TEST_F(Retirement, LeagueSuccessorTakesTheSlot)
{
    state.ui.retirementForInjury = 1;
    // The script lists the draws in the order the code makes them, so moving a draw breaks it even
    // if the ranges stay the same. Each letter of the first name has its own draw, out of 12 for a
    // vowel and 55 for a consonant. The first two ratings take both ends of their range, 25 and
    // 110.
    ScriptedRandom rng{
        {1, 1000, 1000},  // 120 wins: the Hall regardless
        {1, 6, 3},        // length 4 + 1 = 5
        {1, 44, 1},       // window start 1: "vcvcv"
        {1, 12, 7},      {1, 55, 1},     {1, 12, 1},    {1, 55, 15},   {1, 12, 12},  // i b a l u
        {1, 223, 5},                                                                 // surname
        {17, 21, 21},                                                                // age
        {25, 110, 25},   {25, 110, 110}, {25, 110, 60}, {25, 110, 61}, {25, 110, 62},
        {25, 110, 63},  // the five ratings, then the potential
    };
    const RetirementNotice n = retireLeagueWarrior(state, rng, lists, 4);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(n.text,
              "Old Brennus announced his retirement from the Corvale league today, with a record "
              "of 8-6-2. The warrior thanked his manager and all of his supporters, and wished all "
              "active fighters the best of luck in their careers. It was decided by the "
              "Arenamasters that the warrior has also qualified for entrance into the Hall of "
              "Champions, due to his spectacular career performance!");
    EXPECT_EQ(state.hall[1], (HallEntry{"Old Brennus", 120, 60, 20, 52}));
    const LeagueWarrior& w = state.league[4];
    EXPECT_EQ(w.name, "Ibalu " + lists.surnames.item(5));
    // The generated first name is also logged for the day, without the surname.
    EXPECT_EQ(state.dayLog.generatedFirstNames[1], "Ibalu");
    // The portrait stays with the slot and passes to the successor, while the name, age and
    // ratings are new and the records and injury start over.
    EXPECT_EQ(w.portrait, 55);
    EXPECT_EQ(w.age, 21);
    EXPECT_EQ(w.strength, 25);
    EXPECT_EQ(w.speed, 110);
    EXPECT_EQ(w.intangibles, 62);
    EXPECT_EQ(w.potential, 63);
    EXPECT_EQ(w.careerWins, 0);
    EXPECT_EQ(w.seasonKills, 0);
    EXPECT_EQ(w.leaguePoints, 0);
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.injuryPercent, 0);
    EXPECT_EQ(w.injuryDays, 0);
    EXPECT_EQ(w.injuryStrengthLoss, 0);
    // The records against league slot 4 were those of the man who left, so they are cleared for
    // all three roster slots; those against slot 5 stay.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(state.headToHead[r][4], HeadToHead{});
    EXPECT_EQ(state.headToHead[1][5], (HeadToHead{1, 1}));
    EXPECT_EQ(state.ui.retirementForInjury, 0);
}

TEST_F(Retirement, LeagueEndingsWithoutTheHall)
{
    const std::string opening =
        "Old Brennus announced his retirement from the Corvale league today, with a record of "
        "8-6-2. ";
    const std::string thanks =
        "The warrior thanked his manager and all of his supporters, and wished all active "
        "fighters the best of luck in their careers.";
    for (int injury : {1, 0}) {
        SCOPED_TRACE(injury);
        GameState s = state;
        // At 49 wins no roll enters the Hall, so the seed has no bearing on the text and only the
        // injury flag does.
        s.league[4].careerWins = 49;
        s.ui.retirementForInjury = injury;
        SeededRandom rng{3};
        const RetirementNotice n = retireLeagueWarrior(s, rng, lists, 4);
        EXPECT_EQ(n.text, opening +
                              (injury ? "He said that injuries he sustained in combat have "
                                        "persisted, and will prevent him from returning to the "
                                        "arena. "
                                      : "") +
                              thanks);
        EXPECT_FALSE(n.enteredHall);
        EXPECT_EQ(s.hall[1], HallEntry{});
        EXPECT_EQ(s.ui.retirementForInjury, 0);
        // No Memorial entry for a league retiree.
        EXPECT_EQ(s.memorial[1], MemorialEntry{});
    }
}

// The successor varies with the seed, so two hundred seeds probe the limits: a first name of 4 to
// 7 letters, an age of 17 to 21, ratings and potential of 25 to 110.
TEST_F(Retirement, SuccessorsStayInTheirRanges)
{
    for (int seed = 1; seed <= 200; ++seed) {
        GameState s = state;
        SeededRandom rng{static_cast<std::uint64_t>(seed)};
        retireLeagueWarrior(s, rng, lists, 4);
        const LeagueWarrior& w = s.league[4];
        const std::string first = w.name.substr(0, w.name.find(' '));
        ASSERT_GE(first.size(), 4u);
        ASSERT_LE(first.size(), 7u);
        // std::isupper is undefined for a negative char, hence the cast.
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(first[0])));
        ASSERT_GE(w.age, 17);
        ASSERT_LE(w.age, 21);
        for (int v : {w.strength, w.speed, w.agility, w.durability, w.intangibles, w.potential}) {
            ASSERT_GE(v, 25);
            ASSERT_LE(v, 110);
        }
    }
}

// Both men have 120 wins, so they enter the Hall under any seed. They differ only in name, which
// is enough for two entries, and these fill up from 1 in the order of the calls.
TEST_F(Retirement, TwoHallRetireesInTheOrderOfTheirNotices)
{
    state.league[5] = state.league[4];
    state.league[5].name = "Old Varus";
    SeededRandom rng{9};
    retireLeagueWarrior(state, rng, lists, 4);
    retireLeagueWarrior(state, rng, lists, 5);
    EXPECT_EQ(state.hall[1].name, "Old Brennus");
    EXPECT_EQ(state.hall[2].name, "Old Varus");
}

}  // namespace
}  // namespace corvale::test
