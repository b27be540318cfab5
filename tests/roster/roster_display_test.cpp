/*
 * Checks what the roster screen shows for a GameState, without opening a window. The rules are
 * tested first, from tables: which buttons a row offers, what a release costs and how a day's gain
 * is marked. The RosterView tests then start from sampleState(), change a few fields and compare
 * the assembled row or panel. A view holds the values of the moment it was built, so the tests
 * build a new one after changing the state. A slot without a name counts as empty throughout.
 */
#include "roster/roster_display.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "roster/roster_text.h"

namespace corvale {
namespace {

// The ways a warrior can be at home or gone in the button table; the switch in the test turns them
// into daysAway and questKind. Unscoped, so the table can write plain Home or Suspended.
enum Away { Home, Suspended, MajorNoDays, MinorNoDays, MinorAway };

// A test name from a description: letters and digits kept, words joined by '_'.
std::string readableName(const std::string& text)
{
    // Test names in GoogleTest may hold just letters, digits and underscores, so other characters
    // become separators. Runs collapse to one '_' and none is left at either end: "too costly to
    // release" gives "too_costly_to_release", and "-10" gives "10".
    std::string name;
    for (char c : text) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

struct ButtonCase {
    const char* what;
    bool training;
    bool primary;
    Away away;
    bool barred;
    bool affordable;
    RowButtons expected;  // primary, quest, train, release, stopTraining
};

class RowButtonRule : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RowButtonRule, ShowsTheButtonsTheRowsStateAllows)
{
    const ButtonCase& c = GetParam();
    GameState s;
    const int slot = 2;
    RosterWarrior& w = s.roster[slot];
    w.name = "Gaius";
    // A fee above zero is what marks a warrior as being in training.
    w.trainingFee = c.training ? 30 : 0;
    w.contractSeasons = 3;
    w.salary = 540;
    // Releasing costs the two seasons after the current one, 2 x 540 = 1080, so 1079 is one coin
    // short.
    s.ludus.gold = c.affordable ? 1080 : 1079;
    // Without the primary flag the mark sits on slot 1 rather than on none, so a rule that merely
    // asks whether some primary exists would fail. For the bar, 0 stands for no slot.
    s.ludus.primarySlot = c.primary ? slot : 1;
    s.ludus.barredSlot = c.barred ? slot : 0;
    switch (c.away) {
        case Home:
            break;
        case Suspended:
            w.daysAway = 1;
            break;
        case MajorNoDays:
            w.questKind = "major";
            break;
        case MinorNoDays:
            w.questKind = "minor";
            break;
        case MinorAway:
            w.questKind = "minor";
            w.daysAway = 3;
            break;
    }
    EXPECT_EQ(rowButtons(s, slot), c.expected) << c.what;
}

// RowButtons{primary, quest, train, release, stopTraining}
INSTANTIATE_TEST_SUITE_P(
    Table, RowButtonRule,
    ::testing::Values(
        ButtonCase{
            "free warrior", false, false, Home, false, true, {true, true, true, true, false}},
        ButtonCase{"too costly to release",
                   false,
                   false,
                   Home,
                   false,
                   false,
                   {true, true, true, false, false}},
        ButtonCase{
            "in training", true, false, Home, false, true, {false, false, true, false, true}},
        ButtonCase{"primary", false, true, Home, false, true, {false, false, false, false, false}},
        ButtonCase{"primary in training",
                   true,
                   true,
                   Home,
                   false,
                   true,
                   {false, false, false, false, true}},
        ButtonCase{"barred", false, false, Home, true, true, {false, true, true, true, false}},
        ButtonCase{
            "barred in training", true, false, Home, true, true, {false, false, true, false, true}},
        ButtonCase{"suspended", false, false, Suspended, false, true, {}},
        ButtonCase{"suspended in training", true, false, Suspended, false, true, {}},
        ButtonCase{"major quest with no days left", false, false, MajorNoDays, false, true, {}},
        // Home with his outcome still to be told (at the next regular day's end): he may fight,
        // train and go, but no new quest may overwrite the one to be told.
        ButtonCase{"minor quest with no days left",
                   false,
                   false,
                   MinorNoDays,
                   false,
                   true,
                   {true, false, true, true, false}},
        ButtonCase{"minor quest with no days left in training",
                   true,
                   false,
                   MinorNoDays,
                   false,
                   true,
                   {false, false, true, false, true}},
        ButtonCase{"minor quest under way", false, false, MinorAway, false, true, {}}),
    [](const auto& info) { return readableName(info.param.what); });

TEST(RowButtonRule, EmptySlotShowsNone)
{
    GameState s;
    // A leftover fee on a nameless slot must not bring up the stop button.
    s.roster[1].trainingFee = 20;
    EXPECT_EQ(rowButtons(s, 1), RowButtons{});
}

struct PayoutCase {
    int seasons;
    int salary;
    // May be negative, which stands for debt.
    double gold;
    bool affordable;
    double payout;
};

class ReleaseCost : public ::testing::TestWithParam<PayoutCase> {};

// The payout is the salary times the contract seasons minus one, and does not fall below zero.
// Gold equal to the payout is enough: 3 seasons at 540 need 1080. When nothing is owed, the
// release is affordable even with -10 gold.
TEST_P(ReleaseCost, PaysTheSeasonsAfterTheCurrentOne)
{
    const PayoutCase& c = GetParam();
    RosterWarrior w;
    w.name = "Gaius";
    w.contractSeasons = c.seasons;
    w.salary = c.salary;
    EXPECT_DOUBLE_EQ(releasePayout(w), c.payout);
    EXPECT_EQ(releaseAffordable(w, c.gold), c.affordable);
}

// The last case multiplies 2147483646 by 2147483647, about 4.6e18. That is far beyond int, so the
// product has to be formed in double, and it still exceeds the 1e18 gold on hand.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ReleaseCost,
    ::testing::Values(PayoutCase{3, 540, 1080, true, 1080}, PayoutCase{3, 540, 1079, false, 1080},
                      PayoutCase{1, 5000, 0, true, 0}, PayoutCase{0, 5000, -10, true, 0},
                      PayoutCase{3, 250, 500, true, 500},
                      // No overflow for a huge contract.
                      PayoutCase{2147483647, 2147483647, 1e18, false, 2147483646.0 * 2147483647.0}),
    [](const auto& info) {
        const PayoutCase& c = info.param;
        // readableName drops the minus sign, so debt gets a suffix of its own: 0 seasons at 5000
        // with -10 gold becomes "0_seasons_at_5000_gold_10_in_debt".
        return std::to_string(c.seasons) + "_seasons_at_" + std::to_string(c.salary) + "_gold_" +
               readableName(std::to_string(static_cast<long long>(c.gold))) +
               (c.gold < 0 ? "_in_debt" : "");
    });

struct MarkCase {
    int m;
    int a;
    const char* expected;
};

class GainMarkRule : public ::testing::TestWithParam<MarkCase> {};

TEST_P(GainMarkRule, ShowsTheDaysGain)
{
    const MarkCase& c = GetParam();
    EXPECT_EQ(gainMark(c.m, c.a), c.expected) << "m=" << c.m << " a=" << c.a;
}

// The mark shows the sum of the two gains, so 2 and 2 give "[+4]". A sum of zero gives an empty
// text, not "[+0]".
INSTANTIATE_TEST_SUITE_P(Table, GainMarkRule,
                         ::testing::Values(MarkCase{0, 0, ""}, MarkCase{0, 1, "[+1]"},
                                           MarkCase{0, 2, "[+2]"}, MarkCase{1, 0, "[+1]"},
                                           MarkCase{1, 1, "[+2]"}, MarkCase{1, 2, "[+3]"},
                                           MarkCase{2, 0, "[+2]"},
                                           // A stat gain of 2 and an all-stats gain add up too.
                                           MarkCase{2, 1, "[+3]"}, MarkCase{2, 2, "[+4]"}),
                         [](const auto& info) {
                             return "stat_" + std::to_string(info.param.m) + "_all_stats_" +
                                    std::to_string(info.param.a);
                         });

// One warrior in slot 1 and the other slots nameless, with no primary chosen. The five stats
// differ from one another, so two swapped columns would show up in a comparison.
GameState sampleState()
{
    GameState s;
    s.calendar.day = 4;
    s.calendar.season = 2;
    s.manager.name = "Lucius";
    s.ludus.gold = 1000000;
    s.ludus.influence = 15;
    RosterWarrior& w = s.roster[1];
    w.name = "Marcus";
    w.seasonWins = 2;
    w.seasonLosses = 1;
    w.careerWins = 10;
    w.careerLosses = 4;
    w.careerKills = 3;
    w.contractSeasons = 1;
    w.salary = 250;
    w.injury = "Healthy";
    w.age = 24;
    w.strength = 61;
    w.speed = 52;
    w.agility = 43;
    w.durability = 34;
    w.intangibles = 25;
    w.energy = 70;
    return s;
}

TEST(RosterView, RowTexts)
{
    GameState s = sampleState();
    // The all-stats mark counts for the five stats alike, and durability has a mark of its own
    // besides. The row therefore expects "[+2]" for durability and "[+1]" for the other four.
    s.dayLedger.allStatsGainMark[1] = 1;
    s.dayLedger.durabilityGainMark[1] = 1;
    const RowView row = rowView(s, 1);
    EXPECT_TRUE(row.occupied);
    // Season wins, losses and kills come first, then the career figures in brackets. The sample
    // sets no season kills, hence the 0.
    EXPECT_EQ(row.nameLine, "Marcus  2-1-0 (10-4-3)");
    EXPECT_EQ(row.contractLine, "1 Seasons (250)");
    EXPECT_EQ(row.injuryLine, "Healthy");
    EXPECT_EQ(row.age, "24");
    // The order is strength, speed, agility, durability, intangibles; the gain marks follow the
    // same order.
    EXPECT_EQ(row.stats, (std::array<std::string, 5>{"61", "52", "43", "34", "25"}));
    EXPECT_EQ(row.gainMarks, (std::array<std::string, 5>{"[+1]", "[+1]", "[+1]", "[+2]", "[+1]"}));
    EXPECT_EQ(row.energy, 70);
    EXPECT_FALSE(row.awayShown);
}

TEST(RosterView, InjuryAndAwayLines)
{
    GameState s = sampleState();
    RosterWarrior& w = s.roster[1];
    w.injury = "Torn Tendon";
    w.injuryPercent = 15;
    // Days away without a quest kind read as a suspension. The injury percentage is appended for a
    // real injury, while "Healthy" stands alone in the row test above.
    w.daysAway = 1;
    RowView row = rowView(s, 1);
    EXPECT_EQ(row.injuryLine, "Torn Tendon 15 %");
    EXPECT_TRUE(row.awayShown);
    EXPECT_EQ(row.awayLine, "Suspended - 1 Days");

    w.questKind = "minor";
    w.daysAway = 3;
    w.questDanger = 40;
    w.questGlory = 25;
    row = rowView(s, 1);
    EXPECT_EQ(row.awayLine, "Quest - 3 Days, Danger: 40, Glory: 25");

    // A major quest keeps the warrior away even at 0 days, unlike a minor one. Danger and glory
    // still hold the 40 and 25 set above.
    w.questKind = "major";
    w.daysAway = 0;
    row = rowView(s, 1);
    EXPECT_TRUE(row.awayShown);
    EXPECT_EQ(row.awayLine, "Quest - 0 Days, Danger: 40, Glory: 25");

    // A minor one whose days are up leaves him at home until its outcome is told.
    w.questKind = "minor";
    row = rowView(s, 1);
    EXPECT_FALSE(row.awayShown);
}

TEST(RosterView, EmptySlotShowsNoMarksOrAwayLine)
{
    GameState s = sampleState();
    // Both leftovers belong to a slot without a warrior: a gain mark in the day's ledger and days
    // away on the roster entry. Neither may reach the row, or a free slot would seem occupied.
    s.dayLedger.strengthGainMark[2] = 1;
    s.roster[2].daysAway = 4;
    const RowView row = rowView(s, 2);
    EXPECT_FALSE(row.occupied);
    EXPECT_EQ(row.gainMarks, (std::array<std::string, 5>{}));
    EXPECT_FALSE(row.awayShown);
    EXPECT_EQ(row.buttons, RowButtons{});
}

TEST(RosterView, PanelWithoutPrimary)
{
    GameState s = sampleState();
    // The sample chooses no primary, so the panel must come out blank and offer no brew button.
    const PanelView panel = panelView(s);
    EXPECT_FALSE(panel.present);
    EXPECT_EQ(panel.name, "");
    EXPECT_FALSE(panel.brewButton);
    EXPECT_EQ(panel.brewLine, "");
    EXPECT_FALSE(panel.weaponShown);

    s.ludus.primarySlot = 2;  // a slot emptied under the panel counts as none
    EXPECT_FALSE(panelView(s).present);
}

TEST(RosterView, PanelWithPrimaryWeaponAndBrew)
{
    GameState s = sampleState();
    s.ludus.primarySlot = 1;
    RosterWarrior& w = s.roster[1];
    // With a primary but no weapon and no brew taken, the panel offers the brew button and hides
    // the weapon.
    PanelView panel = panelView(s);
    EXPECT_TRUE(panel.present);
    EXPECT_EQ(panel.name, "Marcus");
    EXPECT_EQ(panel.stats[0], "61");
    EXPECT_TRUE(panel.brewButton);
    EXPECT_FALSE(panel.weaponShown);

    w.weaponName = "War Hammer";
    w.weaponDamageMin = 5;
    w.weaponDamageMax = 12;
    w.weaponDurability = 18;
    w.weaponDurabilityMax = 22;
    // The number picks the entry of brewOffers whose name is shown, here offer 2. Once a brew is
    // taken, its line replaces the button.
    w.brewTaken = 2;
    s.brewOffers[2].name = "Bull's Blood";
    panel = panelView(s);
    EXPECT_TRUE(panel.weaponShown);
    EXPECT_EQ(panel.weaponPicture, "warhammer.jpg");
    EXPECT_EQ(panel.weaponTooltip, "War Hammer  Damage: 5-12");
    EXPECT_EQ(panel.weaponDurability, "18/22");
    EXPECT_FALSE(panel.brewButton);
    EXPECT_EQ(panel.brewLine, "Brew: Bull's Blood");

    // A weapon name with no picture gives an empty file name.
    w.weaponName = "Rusty Spoon";
    EXPECT_EQ(panelView(s).weaponPicture, "");
}

// The file name is the weapon's name in lower case without blanks, but the lookup itself is
// case-sensitive: "Hand Axe" is found, "hand axe" is not.
TEST(RosterText, WeaponPictures)
{
    EXPECT_EQ(weaponPicture("Hand Axe"), "handaxe.jpg");
    EXPECT_EQ(weaponPicture("Brass Knuckles"), "brassknuckles.jpg");
    EXPECT_EQ(weaponPicture("Stiletto"), "stiletto.jpg");
    EXPECT_EQ(weaponPicture("hand axe"), "");
}

}  // namespace
}  // namespace corvale
