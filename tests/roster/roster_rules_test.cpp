/*
 * Checks the actions on a roster slot: releasing a warrior, renaming, stopping a training plan and
 * answering a request for ambient music. Random rolls come from a ScriptedRandom that lists the
 * expected range and result of a draw, and sounds go into a RecordingAudio whose events are
 * compared in order. No test here depends on chance or on real playback. The release tests share
 * withWarrior(), which fills slot 1 along with records that the release must clear or leave alone.
 */
#include "roster/roster_rules.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/fake_services.h"
#include "support/scripted_random.h"

namespace corvale {
namespace {

// Slot 1 gets a weapon, career wins and a head-to-head record, so that a release has something to
// clear. The record of slot 2 against the same opponent is there to show that a neighbour's row
// survives.
GameState withWarrior(int seasons, int salary, double gold, int loyalty)
{
    GameState s;
    RosterWarrior& w = s.roster[1];
    w.name = "Gaius";
    w.contractSeasons = seasons;
    w.salary = salary;
    w.weaponName = "Spear";
    w.careerWins = 5;
    s.ludus.gold = gold;
    s.manager.loyalty = loyalty;
    s.headToHead[1][4] = {2, 1};
    s.headToHead[2][4] = {3, 3};
    return s;
}

struct LoyaltyCase {
    int loyalty;
    // The draws in the order releaseWarrior should make them: lowest value, highest value and the
    // result to return.
    std::vector<test::ScriptedRandom::Draw> draws;
    int loyaltyAfter;
};

class ReleaseLoyaltyRoll : public ::testing::TestWithParam<LoyaltyCase> {};

// A first roll of 1 to 100 below 40 leads to a second of 1 to 50, and loyalty drops by one if that
// second roll is above it. With loyalty 10, rolls 39 and 11 leave 9, while 1 and 10 leave 10.
TEST_P(ReleaseLoyaltyRoll, CostsAPointOnlyOnALowRollOverTheLoyalty)
{
    const LoyaltyCase& c = GetParam();
    // One season left means nothing to pay, so no gold is needed and the case is about loyalty
    // alone.
    GameState s = withWarrior(1, 100, 0, c.loyalty);
    test::ScriptedRandom rng;
    for (const auto& d : c.draws) rng.expect(d.lo, d.hi, d.value);
    const ReleaseResult r = releaseWarrior(s, rng, 1);
    // Fails if a scripted draw was left over, which would mean the second roll was skipped.
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.manager.loyalty, c.loyaltyAfter);
    EXPECT_EQ(r.loyaltyLost, c.loyaltyAfter < c.loyalty);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ReleaseLoyaltyRoll,
    ::testing::Values(LoyaltyCase{10, {{1, 100, 40}}, 10},               // no second roll
                      LoyaltyCase{10, {{1, 100, 39}, {1, 50, 11}}, 9},   // over the Loyalty
                      LoyaltyCase{10, {{1, 100, 1}, {1, 50, 10}}, 10},   // equal: kept
                      LoyaltyCase{0, {{1, 100, 39}, {1, 50, 1}}, -1},    // below zero
                      LoyaltyCase{-1, {{1, 100, 5}, {1, 50, 1}}, -2},    // no floor
                      LoyaltyCase{50, {{1, 100, 2}, {1, 50, 50}}, 50}),  // never at 50
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so it is spelled out: loyalty -1 with rolls
        // 5 and 1 becomes "loyalty_minus_1_roll_5_roll_1".
        const LoyaltyCase& c = info.param;
        std::string name = "loyalty_" + std::string(c.loyalty < 0 ? "minus_" : "") +
                           std::to_string(c.loyalty < 0 ? -c.loyalty : c.loyalty);
        for (const auto& d : c.draws) name += "_roll_" + std::to_string(d.value);
        return name;
    });

TEST(Release, PaysTheRestOfTheContractAndEmptiesTheSlot)
{
    GameState s = withWarrior(3, 250, 600, 20);
    s.ludus.primarySlot = 1;
    // A first roll of 80 is not below 40, so no second draw is scripted and loyalty stays out of
    // this test. The payout is 2 x 250 = 500, which leaves 100 of the 600 gold.
    test::ScriptedRandom rng{{1, 100, 80}};
    const ReleaseResult r = releaseWarrior(s, rng, 1);
    EXPECT_DOUBLE_EQ(r.payout, 500);
    // The primary fighter's mark goes with him: whoever signs into the slot is not marked.
    EXPECT_EQ(s.ludus.primarySlot, 0);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 100);
    const RosterWarrior& w = s.roster[1];
    EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(w.weaponName, "");
    EXPECT_EQ(w.energy, 100);
    EXPECT_EQ(w.careerWins, 0);
    EXPECT_EQ(w.contractSeasons, 0);
    EXPECT_EQ(w.salary, 0);
    EXPECT_EQ(s.headToHead[1][4], HeadToHead{});
    EXPECT_EQ(s.headToHead[2][4], (HeadToHead{3, 3}));
}

TEST(Release, LastSeasonCostsNothing)
{
    // With 0 seasons the plain formula would give -1 x 900 and hand gold to the player, so the
    // payout must stop at zero.
    for (int seasons : {0, 1}) {
        GameState s = withWarrior(seasons, 900, 50, 20);
        s.roster[2].name = "Marcus";
        s.ludus.primarySlot = 2;
        test::ScriptedRandom rng{{1, 100, 99}};
        EXPECT_DOUBLE_EQ(releaseWarrior(s, rng, 1).payout, 0);
        EXPECT_DOUBLE_EQ(s.ludus.gold, 50);
        EXPECT_EQ(s.ludus.primarySlot, 2);  // another slot's mark stays
    }
}

TEST(Release, QuestionNamesTheWarrior)
{
    RosterWarrior w;
    w.name = "Gaius";
    EXPECT_EQ(releaseQuestion(w),
              "Are you sure you wish to release Gaius? Any remaining years on their contract "
              "would need to be paid out and you would lose them forever!");
    // Two seasons remain to be paid, 2 x 540000, and the refusal writes the sum with thousands
    // separators.
    w.contractSeasons = 3;
    w.salary = 540000;
    EXPECT_EQ(releaseRefusal(w),
              "You cannot afford to release Gaius: paying out the rest of the "
              "contract costs 1,080,000 Gold.");
}

struct NameCase {
    const char* typed;
    NameCheck::Result result;
    // Compared for accepted names alone; the other cases leave it empty.
    const char* name;
};

class RenameCheck : public ::testing::TestWithParam<NameCase> {};

// "3_refuses_Marcusthe": the case's number, what the check does and the first letters typed.
std::string renameCaseName(const ::testing::TestParamInfo<NameCase>& info)
{
    // Indexed by the enum value, so the words must keep the order of NameCheck's results: Keep,
    // Refused, Accepted.
    static const char* const results[] = {"keeps", "refuses", "takes"};
    // The index keeps names unique, as GoogleTest requires: several inputs here reduce to the same
    // word and the same letters. The underscore before the letters waits for the first one, so
    // blank input ends after the verb.
    std::string name = std::to_string(info.index) + "_" + results[info.param.result];
    int letters = 0;
    for (const char* p = info.param.typed; *p && letters < 12; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            if (letters == 0) name += '_';
            name += *p;
            ++letters;
        }
    }
    return name;
}

TEST_P(RenameCheck, AcceptsAnyPrintableSingleLineName)
{
    const NameCase& c = GetParam();
    const NameCheck check = checkNewName(c.typed);
    EXPECT_EQ(check.result, c.result) << c.typed;
    if (c.result == NameCheck::Accepted) {
        EXPECT_EQ(check.name, c.name);
    }
    if (c.result == NameCheck::Refused) {
        EXPECT_FALSE(check.message.empty());
    }
}

// Some literals are split because a hex escape swallows the hex digits after it: in "\x7fcus" the
// c would become part of the number. The overlong case encodes 0x63, the letter c, in two bytes,
// which UTF-8 forbids. Blanks count as a name, and outer blanks and letter case are kept as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameCheck,
    ::testing::Values(
        NameCase{"", NameCheck::Keep, ""}, NameCase{"Marcus", NameCheck::Accepted, "Marcus"},
        NameCase{"  marcus ", NameCheck::Accepted, "  marcus "},
        NameCase{"   ", NameCheck::Accepted, "   "},
        NameCase{"Marcus \"the Bull\"", NameCheck::Refused, ""},
        NameCase{"Mar\ncus", NameCheck::Refused, ""}, NameCase{"Marcus\r", NameCheck::Refused, ""},
        NameCase{"Mar\tcus", NameCheck::Refused, ""},
        NameCase{"Mar\x7f"
                 "cus",
                 NameCheck::Refused, ""},
        NameCase{"Mar\xc2\x85"
                 "cus",
                 NameCheck::Refused, ""},  // next line
        NameCase{"Bad \xff byte", NameCheck::Refused, ""},
        NameCase{"Mar\xe2\x80\xa8"
                 "cus",
                 NameCheck::Refused, ""},                   // line separator
        NameCase{"Mar\xc1\xa3us", NameCheck::Refused, ""},  // an overlong "c"
        // A long name is kept whole: nothing is cut from what was typed.
        NameCase{"Aulus Cornelius Scipio Maximus", NameCheck::Accepted,
                 "Aulus Cornelius Scipio Maximus"},
        NameCase{"Kaeso \xc3\x86milius \xc3\x9e\xc3\xb3r\xc3\xb0ursson", NameCheck::Accepted,
                 "Kaeso \xc3\x86milius \xc3\x9e\xc3\xb3r\xc3\xb0ursson"}),
    renameCaseName);

// Three reasons have their own message: bytes that are not valid UTF-8, a double quote, and
// control or line-breaking characters. The last case uses the paragraph separator, which is
// refused like a newline.
TEST(RenameRefusal, SaysWhyTheNameIsRefused)
{
    EXPECT_EQ(checkNewName("Bad \xff byte").message,
              "That name cannot be read. Please type it again.");
    EXPECT_EQ(checkNewName("Marcus \"the Bull\"").message,
              "A gladiator's name cannot contain a double quote (\").");
    EXPECT_EQ(checkNewName("Mar\ncus").message,
              "A gladiator's name must be a single line of printable characters.");
    EXPECT_EQ(checkNewName("Mar\xe2\x80\xa9"
                           "cus")
                  .message,
              "A gladiator's name must be a single line of printable characters.");
}

TEST(StopTraining, ClearsOnlyThatSlotsPlan)
{
    GameState s;
    // Three slots get the same plan so that the untouched two can be compared afterwards. Gold
    // stays at 300, as stopping gives no refund.
    for (int slot = 1; slot <= 3; ++slot) {
        s.roster[slot].trainingFee = 40;
        s.roster[slot].trainingSpeed = 2;
        s.roster[slot].trainingSpeedProgress = 6;
        s.roster[slot].trainingAllStats = 1;
    }
    s.ludus.gold = 300;
    stopTraining(s, 3);
    EXPECT_EQ(s.roster[3].trainingFee, 0);
    EXPECT_EQ(s.roster[3].trainingSpeed, 0);
    EXPECT_EQ(s.roster[3].trainingSpeedProgress, 0);
    EXPECT_EQ(s.roster[3].trainingAllStats, 0);
    EXPECT_EQ(s.roster[1].trainingFee, 40);
    EXPECT_EQ(s.roster[2].trainingSpeedProgress, 6);
    EXPECT_DOUBLE_EQ(s.ludus.gold, 300);
}

TEST(AmbientMusic, RequestWithMusicOnStartsOneTrackAndClears)
{
    // Tries the six possible rolls. A roll of 1 maps to the name without a number, "ambient.mp3",
    // and 2 to "ambient2.mp3". The old track is stopped before the new one starts, and the request
    // is set back to 0 once served.
    for (int roll = 1; roll <= 6; ++roll) {
        GameState s;
        s.ui.ambientMusicRequest = 9999;
        test::ScriptedRandom rng{{1, 6, roll}};
        test::RecordingAudio audio;
        serveAmbientMusicRequest(s, rng, audio);
        const std::string track =
            roll == 1 ? "ambient.mp3" : "ambient" + std::to_string(roll) + ".mp3";
        EXPECT_EQ(audio.events, (std::vector<std::string>{"stop", "media " + track}));
        EXPECT_EQ(s.ui.ambientMusicRequest, 0);
    }
}

TEST(AmbientMusic, MusicOffStopsAndKeepsTheRequest)
{
    GameState s;
    s.ui.ambientMusicRequest = 9999;
    s.ui.musicOff = 1;
    // No draws are scripted, as no track is to be picked while the music is off. The request stays
    // set, so it can still be served once music is on.
    test::ScriptedRandom rng;
    test::RecordingAudio audio;
    serveAmbientMusicRequest(s, rng, audio);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(s.ui.ambientMusicRequest, 9999);
}

// Without a request not even "stop" may be sent, or music already playing would be cut off.
TEST(AmbientMusic, NoRequestLeavesTheMusicAlone)
{
    GameState s;
    test::ScriptedRandom rng;
    test::RecordingAudio audio;
    serveAmbientMusicRequest(s, rng, audio);
    EXPECT_TRUE(audio.events.empty());
}

}  // namespace
}  // namespace corvale
