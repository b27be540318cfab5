/*
 * Exercises the shared pieces of a match one by one: bleeding, the waits between commentary lines,
 * sounds, the performance bonus, the lion and the note of a death. MatchFixture supplies the state
 * and the context the calls work on. Random draws are queued before the call in the order they are
 * taken, and waits, sounds and commentary are read back from the pacer, audio and view records.
 */
#include "match/attack_contract.h"

#include <gtest/gtest.h>

#include "match/bleeding.h"
#include "match/match_fixture.h"

namespace corvale {
namespace {

using test::MatchFixture;

// --- Bleeding ---------------------------------------------------------------------------

struct BleedCase {
    const char* name;
    bool them;   // bleedingthem, else bleedingyou
    // In the case names, 0 is normal, 1 all-out and 2 precise.
    int tactic;  // MatchState.attackTactic
    int roll;    // roll 1-100
    bool wounds;
};

class BleedingTable : public MatchFixture, public ::testing::WithParamInterface<BleedCase> {};

TEST_P(BleedingTable, WoundsOnlyWithinItsChance)
{
    const BleedCase& c = GetParam();
    state.match.attackTactic = c.tactic;
    state.match.commentaryLine2 = "Hit. (-4 WP)";
    rng.expect(1, 100, c.roll);
    // Only a wound takes this second draw, which sets its size; a roll above the chance takes
    // none.
    if (c.wounds) rng.expect(1, 3, 2);
    if (c.them)
        bleedingthem(state, rng);
    else
        bleedingyou(state, rng);
    EXPECT_TRUE(rng.exhausted());
    const int field = c.them ? state.match.opponentBleeding : state.match.playerBleeding;
    EXPECT_EQ(field, c.wounds ? 2 : 0);
    const std::string sentence = c.them ? " They also sustain 2 Bleeding damage as well."
                                        : " You also sustain 2 Bleeding damage as well.";
    EXPECT_EQ(state.match.commentaryLine2, c.wounds ? "Hit. (-4 WP)" + sentence : "Hit. (-4 WP)");
}

// The rows sit on either side of the limits, and the limit itself still wounds. bleedingyou wounds
// up to 10 when all-out and up to 5 when normal; bleedingthem wounds up to 20 when precise and up
// to 5 when all-out.
INSTANTIATE_TEST_SUITE_P(Match, BleedingTable,
                         ::testing::Values(BleedCase{"you_allout_10", false, 1, 10, true},
                                           BleedCase{"you_allout_11", false, 1, 11, false},
                                           BleedCase{"you_normal_5", false, 0, 5, true},
                                           BleedCase{"you_normal_6", false, 0, 6, false},
                                           BleedCase{"you_precise_6", false, 2, 6, false},
                                           BleedCase{"them_precise_20", true, 2, 20, true},
                                           BleedCase{"them_precise_21", true, 2, 21, false},
                                           BleedCase{"them_allout_5", true, 1, 5, true},
                                           BleedCase{"them_allout_6", true, 1, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bleeding field adds up, 2 + 3 = 5, while the sentence names only the new wound. The sentence
// is appended to whatever commentaryLine2 holds, so the line is set afresh before each call.
TEST_F(MatchFixture, WoundsAddUpAndEachSentenceNamesItsOwnWound)
{
    state.match.commentaryLine2 = "a";
    rng.expect(1, 100, 1);
    rng.expect(1, 3, 2);
    bleedingthem(state, rng);
    EXPECT_EQ(state.match.commentaryLine2, "a They also sustain 2 Bleeding damage as well.");
    state.match.commentaryLine2 = "b";
    rng.expect(1, 100, 1);
    rng.expect(1, 3, 3);
    bleedingthem(state, rng);
    EXPECT_EQ(state.match.commentaryLine2, "b They also sustain 3 Bleeding damage as well.");
    EXPECT_EQ(state.match.opponentBleeding, 5);
}

// --- Pacing ------------------------------------------------------------------------------

TEST_F(MatchFixture, TimedWaitLastsTheSpeedAndClearsTheSignal)
{
    // Speed 7 is still a timed wait; 8 switches to waiting for Continue.
    state.ui.combatTextSpeed = 7;
    state.match.continueRequested = -1;  // a space press during a timed wait changes nothing
    commentaryWait(ctx);
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"wait 7"});
    EXPECT_EQ(state.match.continueRequested, 0);
    EXPECT_FALSE(view.continueVisible);
}

TEST_F(MatchFixture, ManualWaitShowsContinueAndWaitsOncePerStep)
{
    state.ui.combatTextSpeed = 8;
    commentaryWait(ctx);
    commentaryWait(ctx);
    EXPECT_EQ(pacer.calls, (std::vector<std::string>{"continue", "continue"}));
    EXPECT_TRUE(view.continueVisible);
}

// Three waits give two pacer calls. The plain one waits and keeps the lock, the second finds the
// lock, clears it and returns without waiting, and the third waits again because the lock is
// spent.
TEST_F(MatchFixture, JustLockedOrderEndsOnlyTheOpponentsNextManualWaitOnce)
{
    state.ui.combatTextSpeed = 8;
    state.match.tacticJustLocked = 1;
    commentaryWait(ctx);  // a plain wait does not consume the lock
    EXPECT_EQ(state.match.tacticJustLocked, 1);
    commentaryWait(ctx, WaitRule::EndsOnJustLocked);
    EXPECT_EQ(state.match.tacticJustLocked, 0);
    commentaryWait(ctx, WaitRule::EndsOnJustLocked);
    EXPECT_EQ(pacer.calls, (std::vector<std::string>{"continue", "continue"}));
}

// A timed wait, here at the fixture's speed of 3, runs in full and leaves the lock set, even under
// the rule that would use it in a manual wait.
TEST_F(MatchFixture, JustLockedOrderDoesNotShortenATimedWait)
{
    state.match.tacticJustLocked = 1;
    commentaryWait(ctx, WaitRule::EndsOnJustLocked);
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"wait 3"});
    EXPECT_EQ(state.match.tacticJustLocked, 1);
}

// --- Sounds ------------------------------------------------------------------------------

struct SoundCase {
    const char* name;
    int kind;
    bool hit, blocked;
    // The range of the draw depends on the group: 3 fist hits, 6 sword hits, 5 blocks or 4 misses.
    int lo, hi, roll;
    const char* file;
};

class AttackSoundTable : public MatchFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(AttackSoundTable, PlaysOneFileOfItsGroupToTheEnd)
{
    const SoundCase& c = GetParam();
    rng.expect(c.lo, c.hi, c.roll);
    playAttackSound(ctx, c.kind, c.hit, c.blocked);
    EXPECT_EQ(audio.events, std::vector<std::string>{std::string("sync ") + c.file});
}

// For a hit the kind picks the group: 11 and 19 play fist files, 17 and 20 sword files. Blocks and
// misses have groups of their own. The roll is the number in the file name except for block roll
// 5, which plays sword.wav.
INSTANTIATE_TEST_SUITE_P(
    Match, AttackSoundTable,
    ::testing::Values(SoundCase{"punch_hit", 11, true, false, 1, 3, 3, "fisthit3.wav"},
                      SoundCase{"kick_19_hit", 19, true, false, 1, 3, 1, "fisthit1.wav"},
                      SoundCase{"weapon_17_hit", 17, true, false, 1, 6, 6, "swordhit6.wav"},
                      SoundCase{"weapon_20_hit", 20, true, false, 1, 6, 2, "swordhit2.wav"},
                      SoundCase{"block_5_is_sword", 3, false, true, 1, 5, 5, "sword.wav"},
                      SoundCase{"block_1", 3, false, true, 1, 5, 1, "swordblock1.wav"},
                      SoundCase{"plain_miss", 12, false, false, 1, 4, 4, "miss4.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, CrowdRoarReplacesTheMusicAndIsSilentWithMusicOff)
{
    rng.expect(1, 4, 4);
    startCrowdRoar(ctx);
    // With music off the draw is still taken and the file is still passed on, only marked silent,
    // so the sequence of random numbers does not depend on the setting.
    state.ui.musicOff = 1;
    rng.expect(1, 4, 2);
    startCrowdRoar(ctx);
    EXPECT_EQ(audio.events,
              (std::vector<std::string>{"media roarloud2.mp3", "media-silent roarsmaller.mp3"}));
}

// --- Performance bonus and lion ----------------------------------------------------------

TEST_F(MatchFixture, PerformanceBonusFiresWithinTheRatingAndUsesBaseStats)
{
    state.manager.performance = 20;
    RosterWarrior& w = state.roster[1];
    w.baseStrength = 40, w.baseSpeed = 55, w.baseAgility = 61, w.baseDurability = 99;
    w.strength = 45, w.speed = 55, w.agility = 61, w.durability = 99;
    // One above the rating of 20, so the bonus does not fire and no percentage is drawn.
    rng.expect(1, 40, 21);
    perbo(state, rng);
    EXPECT_EQ(state.match.performanceBonusActive, 0);
    rng.expect(1, 40, 20);
    // The second draw is a percentage. Ten percent of 40, 55, 61 and 99, with the fractions
    // dropped, gives 4, 5, 6 and 9.
    rng.expect(10, 30, 10);
    perbo(state, rng);
    EXPECT_EQ(state.match.performanceBonusActive, 1);
    EXPECT_EQ(state.match.performanceBonus[1], 4);
    EXPECT_EQ(state.match.performanceBonus[2], 5);
    EXPECT_EQ(state.match.performanceBonus[3], 6);
    EXPECT_EQ(state.match.performanceBonus[4], 9);
    EXPECT_EQ(w.strength, 49);  // added to the current value, boosts included
    EXPECT_EQ(w.durability, 108);
    EXPECT_EQ(w.intangibles, 40);
}

TEST_F(MatchFixture, PerformanceZeroNeverFires)
{
    state.manager.performance = 0;
    // Even the lowest roll, 1, is above a rating of 0, so no roll can fire the bonus.
    rng.expect(1, 40, 1);
    perbo(state, rng);
    EXPECT_EQ(state.match.performanceBonusActive, 0);
}

TEST_F(MatchFixture, LionSwipeCanTakeAFighterBelowZeroWithoutEndingTheMatch)
{
    state.match.playerWp = 9;
    // A roll of 50 still picks the player, and 51 the opponent. The next draw is the damage, taken
    // off without stopping at zero: 9 - 12 = -3.
    rng.expect(1, 100, 50);
    rng.expect(2, 12, 12);
    lionround(ctx);
    EXPECT_EQ(state.match.playerWp, -3);
    EXPECT_EQ(state.match.playerLost, 0);
    EXPECT_EQ(view.commentary,
              "The Lion swipes its paw at Aulus Varro and connects for 12 damage!");
    EXPECT_EQ(audio.events, std::vector<std::string>{"sound lion.wav"});
    EXPECT_EQ(pacer.calls, std::vector<std::string>{"wait 3"});
}

TEST_F(MatchFixture, LionPicksTheOpponentAbove50)
{
    state.match.opponentWp = 30;
    rng.expect(1, 100, 51);
    rng.expect(2, 12, 2);
    lionround(ctx);
    EXPECT_EQ(state.match.opponentWp, 28);
    EXPECT_EQ(view.commentary, "The Lion swipes its paw at Brutus Kane and connects for 2 damage!");
}

TEST_F(MatchFixture, ArenaDeathNotesBothNamesForTheFuneral)
{
    // The killer is the first argument and the victim the second; the funeral notice depends on
    // that order.
    recordArenaDeath(state, "Aulus Varro", "Brutus Kane");
    EXPECT_EQ(state.dayLog.deathToday, 1);
    EXPECT_EQ(state.dayLog.killerName, "Aulus Varro");
    EXPECT_EQ(state.dayLog.victimName, "Brutus Kane");
}

}  // namespace
}  // namespace corvale
