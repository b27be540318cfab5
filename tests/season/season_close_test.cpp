/*
 * Drives closeSeason and recordChampion on a small hand-built world and checks what they leave in
 * the GameState. A test sets up school(), changes the slots it cares about, turns a Rolls into a
 * scripted generator and passes both to closeSeason with a NoticeHost. The host works on the same
 * GameState as the close, so what a notice does to a slot is what the later retirement tests find
 * there. The script fixes the order of the draws as well as their results. The champion tests need
 * neither script nor host, since they call recordChampion directly.
 */
#include "season/season_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/roster_slots.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Records each notice with the slot and the flag it was shown with, and does what the
// personnel notices do to the slot: a roster slot is emptied, a league slot gets a healthy
// newcomer of 18.
class NoticeHost final : public SeasonCloseHost {
public:
    // Must be given the very state that closeSeason gets: it reads the slot and the flag from
    // there and empties or refills the slot in place.
    explicit NoticeHost(GameState& s) : s_(s) {}
    std::vector<std::string> shown;

    void showRosterRetirement() override
    {
        // Noted before the slot is touched, so the entry shows the hand-over as closeSeason made
        // it.
        shown.push_back(note("roster"));
        emptyRosterSlot(s_, s_.ui.handOverValue);
    }
    void showLeagueRetirement() override
    {
        shown.push_back(note("league"));
        LeagueWarrior& w = s_.league[s_.ui.handOverValue];
        // A full reset comes first, so the injury percentage and age of the retired man can't leak
        // into the newcomer and retire him in the injury pass.
        w = LeagueWarrior{};
        w.name = "Newcomer";
        w.age = 18;
        w.injury = "Healthy";
        s_.ui.retirementForInjury = 0;  // the league notice sets the flag back itself
    }

private:
    // Builds the text the tests compare, from the two ui fields that closeSeason fills before a
    // notice: handOverValue 2 with the flag at 0 reads "roster 2 age", with the flag at 1 "roster
    // 2 injury".
    std::string note(const char* kind) const
    {
        return std::string(kind) + " " + std::to_string(s_.ui.handOverValue) +
               (s_.ui.retirementForInjury == 1 ? " injury" : " age");
    }
    GameState& s_;
};

// A school of three and a league of nine, everybody 25 and healthy.
GameState school()
{
    // Slots count from 1, so index 0 of both arrays keeps its default and takes no part. At 25
    // nobody is old enough to retire, and nobody has an injury percentage, so a test sees just the
    // retirements it sets up itself.
    GameState s;
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        s.roster[slot].name = "Roster " + std::to_string(slot);
        s.roster[slot].age = 25;
        s.roster[slot].injury = "Healthy";
        s.roster[slot].contractSeasons = 2;
    }
    for (int slot = 1; slot <= LeagueSlots; ++slot) {
        s.league[slot].name = "League " + std::to_string(slot);
        s.league[slot].age = 25;
        s.league[slot].injury = "Healthy";
    }
    return s;
}

// The 22 rolls of a close in their order: roster ages 1-3, league ages 1-9, the roster's
// shared injury roll, league injuries 1-9. Unlisted rolls are 1000 (nobody retires).
struct Rolls {
    // The arrays count from 0 and the slots from 1: rosterAge[1] is the roll for roster slot 2,
    // leagueAge[4] the one for league slot 5.
    std::array<int, 3> rosterAge{1000, 1000, 1000};
    std::array<int, 9> leagueAge{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    int rosterInjury = 1000;
    std::array<int, 9> leagueInjury{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

    test::ScriptedRandom script() const
    {
        test::ScriptedRandom rng;
        for (int r : rosterAge) rng.expect(1, 1000, r);
        for (int r : leagueAge) rng.expect(1, 1000, r);
        // A single entry for all three roster slots. With one per slot, every later league roll
        // would land on the wrong warrior.
        rng.expect(1, 1000, rosterInjury);
        for (int r : leagueInjury) rng.expect(1, 1000, r);
        return rng;
    }
};

// One age, one roll from 1 to 1000, and whether the two together end a career. A roll at or below
// the limit of the age band retires.
struct AgeCase {
    int age;
    int roll;
    bool retires;
};

class AgeBand : public ::testing::TestWithParam<AgeCase> {};

// Puts the same age and roll on one roster and one league warrior, so both passes are held to the
// same limits.
TEST_P(AgeBand, AtTheLimitAndOnePast)
{
    const AgeCase& c = GetParam();
    GameState s = school();
    s.roster[2].age = c.age;
    s.league[5].age = c.age;
    Rolls rolls;
    rolls.rosterAge[1] = c.roll;
    rolls.leagueAge[4] = c.roll;
    test::ScriptedRandom rng = rolls.script();
    NoticeHost host(s);
    closeSeason(s, rng, host);
    // All 22 rolls must be used up whether or not somebody retires: a retirement neither skips a
    // draw nor adds one.
    EXPECT_TRUE(rng.exhausted());
    const std::vector<std::string> expected =
        c.retires ? std::vector<std::string>{"roster 2 age", "league 5 age"}
                  : std::vector<std::string>{};
    EXPECT_EQ(host.shown, expected);
    EXPECT_EQ(retiresByAge(c.age, c.roll), c.retires);
}

// The limits by age are 7 in 1000 from 35, 15 from 43, 25 from 51, 100 from 56, 200 from 61 and
// 400 from 71; at 34 even a roll of 1 is no retirement. A man of 43 thus goes on a 15 and stays on
// a 16.
INSTANTIATE_TEST_SUITE_P(
    Retirement, AgeBand,
    ::testing::Values(AgeCase{34, 1, false}, AgeCase{35, 7, true}, AgeCase{35, 8, false},
                      AgeCase{42, 7, true}, AgeCase{43, 15, true}, AgeCase{43, 16, false},
                      AgeCase{50, 15, true}, AgeCase{51, 25, true}, AgeCase{55, 26, false},
                      AgeCase{56, 100, true}, AgeCase{60, 101, false}, AgeCase{61, 200, true},
                      AgeCase{70, 201, false}, AgeCase{71, 400, true}, AgeCase{90, 401, false}),
    [](const auto& info) {
        return "Age" + std::to_string(info.param.age) + "Roll" + std::to_string(info.param.roll);
    });

TEST(InjuryRetirement, OneRollForTheWholeRosterFifteenPercentAndUp)
{
    // 80 is the highest roll that retires an injured warrior and 81 the first that doesn't, so the
    // two runs stand on either side of the limit.
    for (const int roll : {80, 81}) {
        GameState s = school();
        s.roster[1].injuryPercent = 20;
        // One below the 15 percent needed: slot 2 stays although he shares the roll of 80 that
        // retires slots 1 and 3.
        s.roster[2].injuryPercent = 14;
        s.roster[3].injuryPercent = 30;
        s.league[4].injuryPercent = 15;
        s.league[6].injuryPercent = 14;
        Rolls rolls;
        rolls.rosterInjury = roll;
        rolls.leagueInjury[3] = roll;
        // Even the lowest roll doesn't retire league slot 6, whose 14 percent is too little.
        rolls.leagueInjury[5] = 1;
        test::ScriptedRandom rng = rolls.script();
        NoticeHost host(s);
        closeSeason(s, rng, host);
        const std::vector<std::string> expected =
            roll == 80
                ? std::vector<std::string>{"roster 1 injury", "roster 3 injury", "league 4 injury"}
                : std::vector<std::string>{};
        EXPECT_EQ(host.shown, expected) << roll;
        EXPECT_EQ(s.ui.retirementForInjury, 0);
    }
}

TEST(SeasonClose, AnEmptySlotDrawsItsRollButNeverRetires)
{
    GameState s = school();
    s.roster[2].age = 80;
    s.roster[2].injuryPercent = 50;
    emptyRosterSlot(s, 2);
    // Set again after the emptying, so the slot surely has no occupant and yet holds a percentage
    // that would retire one.
    s.roster[2].injuryPercent = 50;  // leftovers of the last occupant
    Rolls rolls;
    rolls.rosterAge[1] = 1;
    rolls.rosterInjury = 1;
    test::ScriptedRandom rng = rolls.script();
    NoticeHost host(s);
    closeSeason(s, rng, host);
    // The empty slot's age roll is consumed all the same. Skipping it would shift each later roll
    // by one slot.
    EXPECT_TRUE(rng.exhausted());
    EXPECT_TRUE(host.shown.empty());
}

TEST(SeasonClose, EachTestReadsTheSlotAsTheNoticeBeforeLeftIt)
{
    GameState s = school();
    s.roster[1].age = 71;
    s.roster[1].injuryPercent = 40;  // gone by age before his injury is looked at
    s.roster[3].injuryPercent = 40;
    s.league[2].age = 71;
    s.league[2].injuryPercent = 40;  // his successor is young and healthy
    s.league[8].injuryPercent = 40;
    // If the close did not clear this before its first age notice, slot 1 would be noted as
    // "roster 1 injury".
    s.ui.retirementForInjury = 1;  // as a roster injury notice of last season left it
    Rolls rolls;
    rolls.rosterAge[0] = 1;
    rolls.leagueAge[1] = 1;
    // The shared roll would retire slots 1 and 3 alike, but slot 1 is already empty by then, so
    // just slot 3 goes.
    rolls.rosterInjury = 1;
    rolls.leagueInjury[1] = 1;
    rolls.leagueInjury[7] = 1;
    test::ScriptedRandom rng = rolls.script();
    NoticeHost host(s);
    closeSeason(s, rng, host);
    // Both age passes come before both injury passes, which is why league 2 stands ahead of roster
    // 3.
    EXPECT_EQ(host.shown, (std::vector<std::string>{"roster 1 age", "league 2 age",
                                                    "roster 3 injury", "league 8 injury"}));
    EXPECT_EQ(s.ui.retirementForInjury, 0);
}

TEST(SeasonClose, ContractsShortenAndTheMatchFlagsClear)
{
    GameState s = school();
    s.roster[1].contractSeasons = 1;
    s.roster[2].contractSeasons = 0;
    s.roster[3].contractSeasons = 4;
    s.championship.semiFinalMatch = 1;
    s.championship.finalMatch = 1;
    s.championship.playerInFinal = 1;
    s.championship.playerSemiFinal = 2;
    s.championship.seed3 = 10;
    s.match.playerBleeding = 2;
    s.match.opponentBleeding = 4;
    s.calendar.season = 6;
    // With all rolls at 1000 nobody retires, so the contracts checked below still belong to the
    // men set up above.
    test::ScriptedRandom rng = Rolls{}.script();
    NoticeHost host(s);
    closeSeason(s, rng, host);
    EXPECT_EQ(s.roster[1].contractSeasons, 0);
    // An expired contract stays at 0 and does not turn negative.
    EXPECT_EQ(s.roster[2].contractSeasons, 0);
    EXPECT_EQ(s.roster[3].contractSeasons, 3);
    EXPECT_EQ(s.championship.semiFinalMatch, 0);
    EXPECT_EQ(s.championship.finalMatch, 0);
    EXPECT_EQ(s.match.playerBleeding, 0);
    EXPECT_EQ(s.match.opponentBleeding, 0);
    // Left for the new season.
    EXPECT_EQ(s.championship.playerInFinal, 1);
    EXPECT_EQ(s.championship.playerSemiFinal, 2);
    EXPECT_EQ(s.championship.seed3, 10);
    // The close leaves the season number alone.
    EXPECT_EQ(s.calendar.season, 6);
}

// ---- the champion ---------------------------------------------------------------------------

TEST(Champion, TheSchoolsWarriorTakesTheFirstFreeTomeEntryAndThePrize)
{
    GameState s = school();
    s.tome[1].name = "Old Champion";
    s.tome[2].name = "Older Champion";
    s.roster[3].careerWins = 41;
    s.roster[3].careerLosses = 7;
    s.roster[3].careerKills = 5;
    s.roster[3].seasonWins = 12;
    s.ludus.primarySlot = 3;
    s.ludus.gold = 250;
    s.calendar.season = 7;
    // The only seed set in this test, so it names the champion. Entry 10 means the school, whose
    // man is then found through ludus.primarySlot, here slot 3.
    s.championship.seed2 = 10;
    EXPECT_EQ(championTitle(s), "The Victor and Ultimate Gladiator Champion of Season 7 is:");
    const ChampionRecord r = recordChampion(s);
    EXPECT_EQ(r.name, "Roster 3");
    EXPECT_TRUE(r.school);
    EXPECT_EQ(r.tomeEntry, 3);
    // The fields are name, career wins, losses, kills and season: the first 7 is his losses, the
    // last the season. His 12 season wins are not recorded.
    EXPECT_EQ(s.tome[3], (TomeEntry{"Roster 3", 41, 7, 5, 7}));
    // The prize is 1000 gold on top of the 250.
    EXPECT_EQ(s.ludus.gold, 1250);
}

TEST(Champion, ALeagueChampionInAFullTomeOverwritesEntryOne)
{
    GameState s = school();
    // With a name in every entry there is no free one left, which forces the fallback to entry 1.
    for (TomeEntry& e : s.tome) e = TomeEntry{"Someone", 1, 1, 1, 1};
    s.league[6].careerWins = 60;
    s.league[6].careerLosses = 11;
    s.league[6].careerKills = 9;
    s.calendar.season = 51;
    s.ludus.gold = 100;
    s.championship.seed4 = 6;
    const ChampionRecord r = recordChampion(s);
    EXPECT_FALSE(r.school);
    EXPECT_EQ(r.tomeEntry, 1);
    EXPECT_EQ(s.tome[1], (TomeEntry{"League 6", 60, 11, 9, 51}));
    EXPECT_EQ(s.tome[2].name, "Someone");
    // A league champion brings the school no prize.
    EXPECT_EQ(s.ludus.gold, 100);
}

}  // namespace
}  // namespace corvale
