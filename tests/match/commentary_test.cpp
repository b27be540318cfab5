/*
 * Checks the texts that go with a match: the drift of the opponent's attitude, the line that opens
 * a round, and the surrender and death lines. driftedAttitude is tested alone with given rolls,
 * while fightbridge and the ending routines run on the fixture's context with scripted draws and
 * leave their text in the match state or the view. One test holds the text tables to their rows
 * and blanks.
 */
#include "match/commentary.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/match_texts.h"

namespace corvale {
namespace {

using test::MatchFixture;

struct DriftCase {
    const char* name;
    const char* now;
    int reference, playerWp, roll;
    const char* next;
};

class AttitudeDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(AttitudeDrift, FirstMatchingRowWins)
{
    const DriftCase& c = GetParam();
    EXPECT_EQ(driftedAttitude(c.now, c.reference, c.playerWp, c.roll), c.next);
}

// Ahead means that the reference is above playerWp. A defensive fighter who is ahead turns Normal
// on a roll of 30, Aggressive on 45 and stays as he is on 46; when behind he does not move even on
// a 1. The pairs of neighbouring rolls mark the limits, so a changed limit shows here.
INSTANTIATE_TEST_SUITE_P(
    Match, AttitudeDrift,
    ::testing::Values(DriftCase{"defensive_ahead_30", "Defensive", 30, 20, 30, "Normal"},
                      DriftCase{"defensive_ahead_45", "Defensive", 30, 20, 45, "Aggressive"},
                      DriftCase{"defensive_ahead_46", "Defensive", 30, 20, 46, "Defensive"},
                      DriftCase{"defensive_behind", "Defensive", 10, 20, 1, "Defensive"},
                      DriftCase{"normal_ahead", "Normal", 30, 20, 1, "Aggressive"},
                      DriftCase{"normal_behind", "Normal", 10, 20, 30, "Defensive"},
                      DriftCase{"normal_31", "Normal", 10, 20, 31, "Normal"},
                      DriftCase{"aggressive_behind_40", "Aggressive", 10, 20, 40, "Normal"},
                      DriftCase{"aggressive_behind_41", "Aggressive", 10, 20, 41, "Aggressive"},
                      DriftCase{"aggressive_behind_65", "Aggressive", 10, 20, 65, "Defensive"},
                      DriftCase{"aggressive_behind_66", "Aggressive", 10, 20, 66, "Aggressive"},
                      DriftCase{"level_never_moves", "Normal", 20, 20, 1, "Normal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, NamedOpenerHasOneBlankEachSideOfTheName)
{
    state.match.opponentAttitude = "Normal";
    state.match.playerWp = state.match.opponentWp = 40;
    // 48 picks RoundOpeners[47], one of the two openers that take a name. The drift roll comes
    // last, and with both WP at 40 even a 1 leaves the attitude unchanged.
    rng.expect(1, 50, 48);
    rng.expect(1, 2, 2);
    rng.expect(1, 100, 1);
    fightbridge(ctx);
    EXPECT_EQ(
        state.match.commentaryLine1,
        "The two gladiators advance, with Brutus Kane stumbling briefly as he charges into battle, "
        "but recovering quickly, weapon raised high...");
    EXPECT_EQ(view.attitude, "Current Attitude: Normal");  // rewritten though unchanged
}

// Rows are picked by position, so the named rows must keep their places. The trailing, leading and
// double blanks are part of the text as shown, and tidying them fails here.
TEST(MatchTexts, TablesHoldEveryRowAndKeepTheirBlanks)
{
    for (const auto& t : RoundOpeners) EXPECT_FALSE(t.text.empty());
    int named = 0;
    for (const auto& t : RoundOpeners) named += t.named;
    EXPECT_EQ(named, 2);
    EXPECT_TRUE(RoundOpeners[22].named);
    EXPECT_TRUE(RoundOpeners[47].named);
    EXPECT_TRUE(EntranceLines[10].named && EntranceLines[19].named && EntranceLines[20].named);
    for (const auto& w : WeatherOpeners) EXPECT_TRUE(w.ends_with("as the"));
    EXPECT_TRUE(OpponentDeathTexts[14].ends_with("won! "));
    EXPECT_TRUE(OpponentDeathTexts[18].starts_with(" Your"));
    EXPECT_NE(OpponentDeathTexts[5].find("stopping.  You"), std::string_view::npos);
    EXPECT_NE(OpponentDeathTexts[11].find("stopping.  You"), std::string_view::npos);
}

// Draws count from 1 and tables from 0, so an 8 gives row 7 and a 1 gives row 0.
TEST_F(MatchFixture, EndingTextsGoToTheEventLine)
{
    rng.expect(1, 8, 8);
    youdef(ctx);
    EXPECT_EQ(view.event, YourSurrenderTexts[7]);
    rng.expect(1, 6, 1);
    opdef(ctx);
    EXPECT_EQ(view.event, OpponentSurrenderTexts[0]);
    rng.expect(1, 21, 21);
    opdietex(ctx);
    EXPECT_EQ(view.event, OpponentDeathTexts[20]);
}

}  // namespace
}  // namespace corvale
