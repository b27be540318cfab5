/*
 * Checks the order of the standings rows and the choice of the top row without any user interface.
 * Each test builds a GameState by hand, passes it to standingsView and reads the returned view.
 * The league tests share leagueWithPoints and rowSlots, which turn nine point totals into a state
 * and a view back into nine slot numbers. The top row is tested over a table of roster points that
 * also goes through leadingRosterSlot, so the two must agree.
 */
#include "hub/standings.h"

#include <gtest/gtest.h>

#include "league/events.h"

namespace corvale {
namespace {

// The points array counts from 0 and the league slots from 1, so points[0] goes to slot 1.
// Strength 10 * j and age 20 + j differ for each slot, so a row's figures reveal which warrior
// they came from.
GameState leagueWithPoints(std::array<int, 9> points, int day)
{
    GameState s;
    s.calendar.day = day;
    for (int j = 1; j <= LeagueSlots; ++j) {
        LeagueWarrior& w = s.league[j];
        w.name = "League" + std::to_string(j);
        w.injury = "Healthy";
        w.leaguePoints = points[static_cast<std::size_t>(j - 1)];
        w.strength = 10 * j;
        w.age = 20 + j;
    }
    return s;
}

std::array<int, 9> rowSlots(const StandingsView& v)
{
    std::array<int, 9> slots{};
    for (std::size_t r = 0; r < 9; ++r) slots[r] = v.rows[r].slot;
    return slots;
}

TEST(StandingsView, FromDayTwoMostPointsFirstAndTiesInSlotOrder)
{
    const GameState s = leagueWithPoints({3, 5, 3, 0, 5, 1, 0, 0, 2}, 2);
    const StandingsView v = standingsView(s);
    // Slots 2 and 5 lead with 5 points, 1 and 3 follow with 3, then 9 with 2 and 6 with 1. Slots
    // 4, 7 and 8 end the list with 0, and every tie keeps the lower slot first.
    EXPECT_EQ(rowSlots(v), (std::array<int, 9>{2, 5, 1, 3, 9, 6, 4, 7, 8}));
    // Each row's figures belong to its warrior.
    EXPECT_EQ(v.rows[0].stats[0], 20);
    EXPECT_EQ(v.rows[0].leaguePoints, 5);
    EXPECT_EQ(v.rows[4].caption, "League9  0-0-0 (0-0-0)  Age:29");
}

TEST(StandingsView, DayOneAndEqualPointsKeepSlotOrder)
{
    const std::array<int, 9> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // These are the points that reorder the rows on day 2, so only the day can explain the slot
    // order here.
    EXPECT_EQ(rowSlots(standingsView(leagueWithPoints({3, 5, 3, 0, 5, 1, 0, 0, 2}, 1))), inOrder);
    EXPECT_EQ(rowSlots(standingsView(leagueWithPoints({4, 4, 4, 4, 4, 4, 4, 4, 4}, 7))), inOrder);
}

TEST(StandingsView, InjuredWarriorCarriesHisMarkIntoHisRow)
{
    GameState s = leagueWithPoints({3, 5, 3, 0, 5, 1, 0, 0, 2}, 3);
    s.league[3].injury = "Broken Arm";
    s.league[3].injuryPercent = 30;
    const StandingsView v = standingsView(s);
    // Slot 3 ties with slot 1 at 3 points behind slots 2 and 5, which puts it at row index 3.
    for (std::size_t r = 0; r < 9; ++r) EXPECT_EQ(v.rows[r].injured, r == 3) << r;
    EXPECT_EQ(v.rows[3].injuryTip, "Broken Arm 30%");
}

TEST(StandingsView, Headline)
{
    GameState s = leagueWithPoints({}, 2);
    EXPECT_EQ(standingsView(s).headline, "");
    s.dayLog.headline = "Titus fell today.";
    EXPECT_EQ(standingsView(s).headline, "Titus fell today.");
}

struct TopCase {
    std::array<int, 3> points;
    int primary;
    int shown;  // 0 = blank
};

class TopRow : public ::testing::TestWithParam<TopCase> {};

TEST_P(TopRow, ShowsTheLeadingRosterWarrior)
{
    const TopCase& c = GetParam();
    GameState s;
    for (int slot = 1; slot <= 3; ++slot) {
        RosterWarrior& w = s.roster[slot];
        w.name = "Roster" + std::to_string(slot);
        w.leaguePoints = c.points[static_cast<std::size_t>(slot - 1)];
        // Wins and strength follow the slot number, so slot 2 must show 2-0-0 and 52.
        w.seasonWins = slot;
        w.strength = 50 + slot;
    }
    s.ludus.primarySlot = c.primary;
    const StandingsView v = standingsView(s);
    EXPECT_EQ(v.top.shown, c.shown != 0);
    EXPECT_EQ(leadingRosterSlot(s), c.shown);
    if (c.shown == 0) return;
    EXPECT_EQ(v.top.slot, c.shown);
    EXPECT_EQ(v.top.caption,
              "Roster" + std::to_string(c.shown) + "  " + std::to_string(c.shown) + "-0-0 (0-0-0)");
    EXPECT_EQ(v.top.stats[0], 50 + c.shown);
}

// A tie goes to the lowest slot unless the primary is set: {4, 4, 4} with primary 3 shows slot 3.
// With no points at all the row stays blank.
INSTANTIATE_TEST_SUITE_P(Cases, TopRow,
                         ::testing::Values(TopCase{{5, 2, 5}, 0, 1}, TopCase{{1, 6, 6}, 0, 2},
                                           TopCase{{2, 7, 1}, 0, 2}, TopCase{{3, 3, 1}, 0, 1},
                                           TopCase{{4, 4, 4}, 3, 3}, TopCase{{0, 0, 0}, 0, 0}));

TEST(StandingsView, TheTopRowNeverShowsAnEmptySlot)
{
    GameState s;
    s.roster[1].name = "Roster1";
    s.ludus.primarySlot = 2;  // the primary's slot is empty
    EXPECT_FALSE(standingsView(s).top.shown);
}

}  // namespace
}  // namespace corvale
