/*
 * Sets the state fields a title choice leaves for the next screen, and consumes the load dialog's
 * answer.
 */
#include "shell/title_rules.h"

#include "persistence/load_choices.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace corvale {

namespace {
constexpr int TitleWorkingCounter = 2;
}

void prepareNewGame(GameState& state)
{
    state.ui.scratchIndex = TitleWorkingCounter;
    state.dayLedger.battleAttitude = AttitudeNormal;
}

void prepareLoadedGame(GameState& state)
{
    state.ui.scratchIndex = TitleWorkingCounter;
}

bool takeClosedWithoutLoading(GameState& state)
{
    // Any other value stays in place, so nothing but the closed answer is consumed.
    if (state.ui.handOverValue != ClosedWithoutLoading) return false;
    state.ui.handOverValue = 0;
    return true;
}

}  // namespace corvale
