// Saved games written by an earlier version of the game and kept as they were written, loaded
// by this version's title's load: each loads to the values it was written with and plays on. A
// change that moves, drops or spells anew a field of the file in writer and reader alike
// passes every round trip; it fails here. A version that changes the file adds games of its
// own beside these (corvale_day_notes_fixtures, tests/persistence/day_notes_fixtures_main.cpp,
// prints their rows) and keeps these loading.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "match/attacks/attack_routines.h"
#include "matchday/headless_day.h"
#include "matchday/prefight.h"
#include "persistence/notes_fields.h"
#include "persistence/sample_game.h"
#include "persistence/saved_game.h"
#include "support/fixture_game.h"
#include "support/fixture_lists.h"

namespace corvale {
namespace {

// What a kept game's day notes hold, as the running game held it when it was saved.
struct KeptNotes {
    const char* matchType;
    bool brewBonusTakenBack;  // today's opponent held the "brew" day's +25
    std::array<const char*, 3> clans;
    const char* winner;
    const char* loser;
    std::int32_t kingAttends;
    const char* kingMultiplier;
    std::int32_t baseEarnings;
    std::int32_t attendanceBonus;
    std::int32_t earnings;
    // The stat-gain marks of roster slots 1-3: Strength, Speed, Agility, Durability,
    // Intangibles, all stats.
    std::array<std::array<std::int32_t, 3>, 6> marks;
};

struct KeptSave {
    const char* file;  // in tests/fixtures/persistence/
    std::int32_t season;
    std::int32_t day;
    std::int32_t opponent;
    std::int32_t opponentStrength;  // as the game held it: with a "brew" day's +25
    KeptNotes notes;
};

// Version "N1" of the notes, written by corvale_day_notes_fixtures <folder> data (its 1,300
// games) on the rules of commit 0a82e53, each through the manager screen's save at the day its
// line names. The first is a paid King's "brew" day whose news names a warrior renamed to a
// name with the notes' separators, a comma and a letter of two bytes; the others, saved after
// a day's end, hold the stat-gain marks (and a "brew" day without the King) that tell apart
// what the first holds alike.
// clang-format off
const KeptSave kKept[] = {
    // notes_n1_kings_brew_day.sav: seed 1228, season 3 day 8, on the hub after the day's payment.
    {"notes_n1_kings_brew_day.sav", 3, 8, 2, 119,
     {"brew", true, {"Flinthelm", "Boneshield", "Boarclaw"},
      "Kyros Mantator", "\u00c6butius; 7:Iron, the Bold",
      1, "2X", 296, 32, 1486,
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}},
    // notes_n1_day_1.sav: seed 10, season 1 day 6, on the roster screen after the day's end.
    {"notes_n1_day_1.sav", 1, 6, 5, 60,
     {"", false, {"Flintheart", "Ashfang", "Vipermane"},
      "Himmon Labinantos", "Segamar Labiulo",
      0, "", 59, 0, 59,
      {{{1, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {1, 0, 2}, {0, 0, 0}}}}},
    // notes_n1_day_2.sav: seed 287, season 3 day 16, on the roster screen after the day's end.
    {"notes_n1_day_2.sav", 3, 16, 6, 82,
     {"", false, {"Flinthand", "Lionblade", "Boneshield"},
      "Hason Nervinedo", "Aranith Vatuides",
      0, "3X", 60, 0, 60,
      {{{0, 2, 2}, {0, 1, 0}, {0, 1, 1}, {0, 2, 2}, {0, 2, 1}, {0, 0, 0}}}}},
    // notes_n1_day_3.sav: seed 106, season 1 day 15, on the roster screen after the day's end.
    {"notes_n1_day_3.sav", 1, 15, 1, 88,
     {"brew", true, {"Greyfang", "Bloodfang", "Sunhelm"},
      "Sevaens Galiathes", "Thuceru Bruxius",
      0, "", 114, 0, 148,
      {{{2, 1, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}},
    // notes_n1_day_4.sav: seed 139, season 2 day 15, on the roster screen after the day's end.
    {"notes_n1_day_4.sav", 2, 15, 5, 50,
     {"flamesword", false, {"Lionhorn", "Emberheart", "Redhorn"},
      "Sethreis Feroides", "Tibois Sulpinator",
      0, "3X", 113, 0, 113,
      {{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}}}}},
};
// clang-format on

std::string keptFile(const KeptSave& kept)
{
    return std::string("persistence/") + kept.file;
}

void expectTheNotes(const GameState& s, const KeptSave& kept)
{
    const KeptNotes& n = kept.notes;
    const DayLedger& d = s.dayLedger;
    EXPECT_EQ(s.calendar.matchType, n.matchType);
    EXPECT_EQ(d.brewBonusSlot, n.brewBonusTakenBack ? kept.opponent : 0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(s.dayLog.clanName[k], n.clans[static_cast<std::size_t>(k - 1)]) << "clan " << k;
    EXPECT_EQ(s.dayLog.winnerName, n.winner);
    EXPECT_EQ(s.dayLog.loserName, n.loser);
    EXPECT_EQ(d.kingAttends, n.kingAttends);
    EXPECT_EQ(d.kingMultiplierText, n.kingMultiplier);
    EXPECT_EQ(d.baseEarnings, n.baseEarnings);
    EXPECT_EQ(d.attendanceBonus, n.attendanceBonus);
    EXPECT_EQ(d.earnings, n.earnings);
    const SlotArray<std::int32_t, 3>* marks[] = {&d.strengthGainMark,    &d.speedGainMark,
                                                 &d.agilityGainMark,     &d.durabilityGainMark,
                                                 &d.intangiblesGainMark, &d.allStatsGainMark};
    for (std::size_t m = 0; m < std::size(marks); ++m)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ((*marks[m])[k], n.marks[m][static_cast<std::size_t>(k - 1)])
                << "mark " << m + 1 << " of slot " << k;
}

// Each kept game, loaded over a running game full of another day's notes, is the day it was
// written on: its notes, a "brew" day's +25 given back to today's opponent, a paid day paid
// and showing the King with his multiplier. Then the day plays on into the next.
TEST(KeptSaves, EachLoadsToWhatItWasWrittenWithAndPlaysOn)
{
    const TextLists lists = test::fixtureLists();
    for (const KeptSave& kept : kKept) {
        SCOPED_TRACE(kept.file);
        GameState s = test::sampleGame(8);
        SeededRandom rng(1);
        std::string error;
        ASSERT_TRUE(test::loadFixtureGame(s, rng, lists, keptFile(kept), &error)) << error;
        EXPECT_EQ(s.calendar.season, kept.season);
        EXPECT_EQ(s.calendar.day, kept.day);
        ASSERT_EQ(s.match.opponentIndex, kept.opponent);
        EXPECT_EQ(s.league[kept.opponent].strength, kept.opponentStrength);
        expectTheNotes(s, kept);

        if (kept.notes.kingAttends == 1) {
            EXPECT_TRUE(prefightView(s).kingShown);
            EXPECT_EQ(earningsBreakdown(s).king,
                      std::string("The King's Multiplier: ") + kept.notes.kingMultiplier);
            EXPECT_FALSE(enterPrefight(s, rng));  // paid once
        }
        ASSERT_TRUE(playHeadlessDay(s, rng, lists, attacks::arenaAttacks()).played);
        EXPECT_EQ(s.calendar.day, kept.day + 1);
        EXPECT_EQ(savedGameValueProblem(s), std::nullopt);
        EXPECT_EQ(savedGameDayProblem(s), std::nullopt);
    }
}

// The all-stats marks of roster slots 1-3 (fields 28 to 30 of "N1"): no game sets them, as
// the training screen has no box for the all-stats plan, so every game writes 0 there.
constexpr int AllStatsMarks = 28;

// For every two fields of the notes of one kind, some kept game holds different values in
// them, so a change that swaps or moves the two in writer and reader alike loads it otherwise.
TEST(KeptSaves, EveryTwoNotesFieldsOfAKindDifferInSomeKeptSave)
{
    std::vector<test::SpelledNotes> notes;
    for (const KeptSave& kept : kKept) {
        std::ifstream in(std::string(CORVALE_TEST_DATA_DIR) + "/" + keptFile(kept),
                         std::ios::binary);
        ASSERT_TRUE(in) << kept.file;
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        const auto spelled = test::spellOutNotes(test::dayNotesOf(bytes));
        ASSERT_TRUE(spelled) << kept.file;
        notes.push_back(*spelled);
    }
    const std::vector<std::pair<int, int>> alike = {{AllStatsMarks, AllStatsMarks + 1},
                                                    {AllStatsMarks, AllStatsMarks + 2},
                                                    {AllStatsMarks + 1, AllStatsMarks + 2}};
    EXPECT_EQ(test::fieldsToldApartByNone(notes), alike);
}

}  // namespace
}  // namespace corvale
