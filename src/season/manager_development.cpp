/*
 * Hands out the granted rating points one by one and swaps the King's mission for a new one.
 */
#include "season/manager_development.h"

#include "newgame/offers_gen.h"
#include "state/tables.h"

namespace corvale {

void startManagerDevelopment(GameState& state)
{
    state.ui.scratchIndex = state.manager.ratingPointsNextSeason;
}

RatingPointResult spendRatingPoint(GameState& state, ManagerRating rating)
{
    // Tested before any point is touched, so a full rating answers AtMaximum even when no points
    // are left.
    if (ratingField(state.manager, rating) >= ManagerRatingMax) return RatingPointResult::AtMaximum;
    return raiseRating(state, rating) ? RatingPointResult::Spent : RatingPointResult::NoPointsLeft;
}

bool missionRewardDue(const GameState& state)
{
    const Mission& m = state.mission;
    // Without the text test, an absent mission with progress 0 and target 0 would count as
    // complete.
    return !m.text.empty() && m.progress >= m.target;
}

void drawNewSeasonMission(GameState& state, RandomSource& rng)
{
    state.mission.progress = 0;
    drawMission(state, rng);
}

}  // namespace corvale
