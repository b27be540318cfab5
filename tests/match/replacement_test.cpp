/*
 * Replaces a killed league warrior with replaceKilledLeagueWarrior and checks both halves of the
 * exchange: the dead man's career goes to the memorial, and a newly drawn warrior takes over his
 * league slot. The draws are listed beforehand with their ranges: portrait, first name, surname,
 * age, five abilities and potential. exhausted() then shows that none of them was left out.
 */
#include "match/replacement.h"

#include <gtest/gtest.h>

#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

using test::ScriptedRandom;

struct ReplacementTest : public ::testing::Test {
    GameState state;
    TextLists lists = test::fixtureLists();
    ScriptedRandom rng;

    // Almost every field gets a value other than zero, so anything the successor inherits by
    // mistake shows up. Career and season figures differ (9 and 3 wins), so the memorial cannot
    // mix them up unnoticed.
    ReplacementTest()
    {
        LeagueWarrior& w = state.league[6];
        w.name = "Dead Man";
        w.portrait = 12;
        w.careerWins = 9, w.careerLosses = 4, w.careerKills = 2;
        w.seasonWins = 3, w.seasonLosses = 1, w.seasonKills = 1;
        w.leaguePoints = 7;
        w.injury = "Cracked Rib";
        w.injuryPercent = 12, w.injuryDays = 5;
        w.injuryStrengthLoss = 3, w.injuryDurabilityLoss = 2;
    }
    void scriptSuccessor()
    {
        rng.expect(1, 207, 207);  // first name
        rng.expect(1, 223, 1);    // surname
        rng.expect(17, 21, 21);   // age
        // The five values all differ, so an ability stored in the wrong field is noticed. 25 and
        // 79 are also the ends of the range.
        for (int v : {25, 79, 30, 40, 50}) rng.expect(25, 79, v);
        rng.expect(25, 79, 60);  // potential
    }
};

TEST_F(ReplacementTest, NewWarriorTakesTheSlotAndTheDeadGoToTheMemorial)
{
    rng.expect(1, 90, 88);
    scriptSuccessor();
    replaceKilledLeagueWarrior(state, rng, lists, 6);
    EXPECT_TRUE(rng.exhausted());
    const LeagueWarrior& w = state.league[6];
    EXPECT_EQ(w.name, "First207 Sur1");
    EXPECT_EQ(w.portrait, 88);
    EXPECT_EQ(w.age, 21);
    EXPECT_EQ(w.strength, 25);
    EXPECT_EQ(w.speed, 79);
    EXPECT_EQ(w.intangibles, 50);
    EXPECT_EQ(w.potential, 60);
    EXPECT_EQ(w.injury, "Healthy");
    EXPECT_EQ(w.injuryPercent + w.injuryDays + w.injuryStrengthLoss + w.injuryDurabilityLoss, 0);
    EXPECT_EQ(w.leaguePoints + w.seasonWins + w.seasonLosses + w.seasonKills, 0);
    EXPECT_EQ(w.careerWins + w.careerLosses + w.careerKills, 0);
    const MemorialEntry& m = state.memorial[1];
    EXPECT_EQ(m.name, "Dead Man");
    EXPECT_EQ(m.careerWins, 9);  // his career, not his season, and no loss added
    EXPECT_EQ(m.careerLosses, 4);
    EXPECT_EQ(m.careerKills, 2);
    EXPECT_EQ(m.fate, "Killed in Battle");
}

TEST_F(ReplacementTest, KeepingThePortraitDrawsNoPortrait)
{
    // No 1-90 draw is listed, because Keep must not ask for one; the successor goes on with the
    // dead man's portrait, 12.
    scriptSuccessor();
    replaceKilledLeagueWarrior(state, rng, lists, 6, ReplacementLeagueRanges,
                               ReplacementPortrait::Keep);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(state.league[6].portrait, 12);
}

TEST_F(ReplacementTest, AFullMemorialKeepsOverwritingEntryOne)
{
    for (int i = 1; i <= 50; ++i) state.memorial[i].name = "Old" + std::to_string(i);
    rng.expect(1, 90, 1);
    scriptSuccessor();
    replaceKilledLeagueWarrior(state, rng, lists, 6);
    EXPECT_EQ(state.memorial[1].name, "Dead Man");
    // The successor is renamed so that the second death can be told from the first. It too lands
    // in entry 1, while entries 2 and 50 stay as they were.
    state.league[6].name = "Second Dead";
    rng.expect(1, 90, 1);
    scriptSuccessor();
    replaceKilledLeagueWarrior(state, rng, lists, 6);
    EXPECT_EQ(state.memorial[1].name, "Second Dead");
    EXPECT_EQ(state.memorial[2].name, "Old2");
    EXPECT_EQ(state.memorial[50].name, "Old50");
}

TEST_F(ReplacementTest, OtherRangesAreHonoured)
{
    // The pairs are the limits for age, abilities and potential. Each range holds a single value,
    // so a result from the league's usual ranges, such as an age of 17 to 21, cannot pass.
    const WarriorRanges wide{30, 30, 90, 90, 1, 1};
    rng.expect(1, 90, 5);
    rng.expect(1, 207, 3);
    rng.expect(1, 223, 3);
    rng.expect(30, 30, 30);
    for (int i = 0; i < 5; ++i) rng.expect(90, 90, 90);
    rng.expect(1, 1, 1);
    replaceKilledLeagueWarrior(state, rng, lists, 6, wide);
    EXPECT_EQ(state.league[6].age, 30);
    EXPECT_EQ(state.league[6].durability, 90);
}

}  // namespace
}  // namespace corvale
