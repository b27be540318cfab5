/*
 * Checks how the state is prepared for a new and for a loaded game, which differ in the attitude
 * but both set scratchIndex to 2, and how the load dialog's answer is taken from handOverValue.
 */
#include "shell/title_rules.h"

#include <gtest/gtest.h>

#include "persistence/load_choices.h"
#include "persistence/save_game.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

TEST(TitleRules, NewGameStartsWithANormalAttitude)
{
    GameState state;
    state.dayLedger.battleAttitude = 3;
    // Starts away from 2, so the check below fails if the preparation leaves it alone.
    state.ui.scratchIndex = 7;
    prepareNewGame(state);
    EXPECT_EQ(state.dayLedger.battleAttitude, AttitudeNormal);
    EXPECT_EQ(state.ui.scratchIndex, 2);
}

TEST(TitleRules, ALoadedGameKeepsItsAttitude)
{
    GameState state;
    state.dayLedger.battleAttitude = 3;
    prepareLoadedGame(state);
    EXPECT_EQ(state.dayLedger.battleAttitude, 3);
    EXPECT_EQ(state.ui.scratchIndex, 2);
}

struct HandOverCase {
    const char* name;
    int value;
    bool closed;
    // handOverValue after the call: reading the answer also consumes it, so ClosedWithoutLoading
    // becomes 0.
    int after;
};

class LoadDialogAnswer : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(LoadDialogAnswer, IsTakenOnlyWhenNothingWasLoaded)
{
    const HandOverCase& c = GetParam();
    GameState state;
    state.ui.handOverValue = c.value;
    EXPECT_EQ(takeClosedWithoutLoading(state), c.closed);
    EXPECT_EQ(state.ui.handOverValue, c.after);
}

// DeleteOnlyHandOver must come through untouched: it returns false and is not reset to 0.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadDialogAnswer,
    ::testing::Values(HandOverCase{"Loaded", 0, false, 0},
                      HandOverCase{"ClosedWithoutLoading", ClosedWithoutLoading, true, 0},
                      HandOverCase{"DeleteOnly", DeleteOnlyHandOver, false, DeleteOnlyHandOver}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale
