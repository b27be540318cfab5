/*
 * Checks two steps of setting up a manager: a name is accepted or refused, and acceptance puts 20
 * points into ui.scratchIndex, which the rating calls then spend and give back. The name cases
 * share one parameterised test. The ratings test has to get a name accepted first, as its points
 * come from there.
 */
#include <gtest/gtest.h>

#include "newgame/manager_setup.h"
#include "state/game_state.h"

namespace corvale {
namespace {

struct NameCase {
    const char* label;
    std::string name;
    bool accepted;
};

// n times "e" with an acute accent: two bytes, one character.
std::string accented(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xC3\xA9";
    return s;
}

// Carries only the case; the state is built anew in the test body.
class ManagerName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ManagerName, OkTakesOnlyAUsableName)
{
    GameState state;
    const NameCase& c = GetParam();
    EXPECT_EQ(acceptManagerName(state, c.name), c.accepted);
    EXPECT_EQ(state.manager.name, c.accepted ? c.name : "");
    // A refused name leaves the points at 0 as well as the name empty.
    EXPECT_EQ(state.ui.scratchIndex, c.accepted ? 20 : 0);
}

// The limit counts characters, not bytes: twenty accented letters take 40 bytes and still pass.
// Labels become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerName,
    ::testing::Values(
        NameCase{"Plain", "Varro", true}, NameCase{"InnerBlanksKept", " Gaius  Varro ", true},
        NameCase{"TwentyCharacters", std::string(20, 'x'), true},
        NameCase{"TwentyAccented", accented(20), true},
        NameCase{"TwentyOneAccented", accented(21), false}, NameCase{"Empty", "", false},
        NameCase{"Blank", "   ", false}, NameCase{"TwentyOne", std::string(21, 'x'), false},
        NameCase{"DoubleQuote", "Va\"rro", false}, NameCase{"CarriageReturn", "Va\rrro", false},
        NameCase{"LineFeed", "Va\nrro", false}, NameCase{"Tab", "Va\trro", false},
        NameCase{"BrokenUtf8", "Va\xC3", false}, NameCase{"LineSeparator", "Va\u2028rro", false},
        NameCase{"NoBreakBlanksOnly", "\u00A0\u3000", false},
        NameCase{"OverlongLetter", "Va\xC1\xB2ro", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ManagerRatings, PointsMoveBetweenTheRatingsAndThePoolWithinRange)
{
    GameState state;
    ASSERT_TRUE(acceptManagerName(state, "Varro"));
    EXPECT_FALSE(lowerRating(state, ManagerRating::Healing));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(raiseRating(state, ManagerRating::Healing));
    // Healing has used up the 20 points, so a rating still at 0 cannot rise either.
    EXPECT_FALSE(raiseRating(state, ManagerRating::Loyalty));
    EXPECT_EQ(state.manager.healing, 20);
    EXPECT_EQ(state.manager.loyalty, 0);
    EXPECT_EQ(state.ui.scratchIndex, 0);
    EXPECT_TRUE(lowerRating(state, ManagerRating::Healing));
    EXPECT_EQ(state.ui.scratchIndex, 1);
}

}  // namespace
}  // namespace corvale
